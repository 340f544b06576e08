# What the browser build makes besides the libraries: the game as cacaoworks.js + .wasm + .data
# for our own page (web/index.html), and the tests that run under node.

# The assets as the page loads them: the tables, scenes and sounds as they are, and the fonts
# cut down to the characters the game can write (web/subset_fonts.py).
set(web_assets "${CMAKE_BINARY_DIR}/assets")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/assets.stamp"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${web_assets}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/assets" "${web_assets}"
  COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/web/subset_fonts.py" "${CMAKE_SOURCE_DIR}/assets" "${web_assets}"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/assets.stamp"
  DEPENDS ${asset_files} "${CMAKE_SOURCE_DIR}/web/subset_fonts.py"
  COMMENT "Assets for the page, fonts cut to the game's characters")
add_custom_target(web_assets DEPENDS "${CMAKE_BINARY_DIR}/assets.stamp")

# Our own page and its script (emcc's HTML output fails above -O0).
foreach(page index.html cacaoworks-page.js)
  configure_file("${CMAKE_SOURCE_DIR}/web/${page}" "${CMAKE_BINARY_DIR}/${page}" COPYONLY)
endforeach()

set_target_properties(cacaoworks PROPERTIES SUFFIX ".js")
add_dependencies(cacaoworks web_assets)
target_link_options(cacaoworks PRIVATE
  "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=64MB"
  "SHELL:-s EXIT_RUNTIME=0"
  # The page mounts the data folder and holds the start until IndexedDB has given it back.
  "-sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:--preload-file ${web_assets}@/assets"
  -lidbfs.js)

# Number text and the save store under node, against the same tables as the desktop build.
set(web_test_sources
  tests/engine/core/NumberTextTest.cpp
  tests/game/state/NumUtilTest.cpp
  tests/game/state/MathUtilTest.cpp
  tests/game/state/ScientificCountToolTest.cpp
  tests/engine/store/SettingsStoreTest.cpp
  tests/engine/store/SaveFormatTest.cpp
  tests/engine/store/SaveBackupsTest.cpp
  tests/support/FailingVfs.cpp
  tests/support/SmallDiskWeb.cpp)
list(TRANSFORM web_test_sources PREPEND "${CMAKE_SOURCE_DIR}/")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
add_executable(web_tests ${web_test_sources})
target_include_directories(web_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_compile_definitions(web_tests PRIVATE CACAO_TEST_FIXTURES="/fixtures")
target_link_libraries(web_tests PRIVATE gtest gtest_main)
cacao_link_game(web_tests)
target_link_options(web_tests PRIVATE "SHELL:-s ENVIRONMENT=node" "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/assets/Doc@/assets/Doc"
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/tests/fixtures/saves@/fixtures/saves")
# Node 18 and later have a fetch of their own that emscripten 3.1.6 mistakes for a browser's.
add_test(NAME web/number_text_and_store COMMAND node --no-experimental-fetch "$<TARGET_FILE:web_tests>")

# The real page in headless Chromium: it loads, draws, takes a tap, keeps a save over a reload.
add_test(NAME web/smoke_in_chromium COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/web/smoke_test.py" "${CMAKE_BINARY_DIR}")
set_tests_properties(web/smoke_in_chromium PROPERTIES TIMEOUT 600)
