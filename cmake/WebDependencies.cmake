# The browser build's libraries, under the names the desktop build gives them, so the targets
# above read the same in both builds. CACAO_WEB_DEPS is the prefix web/build-deps.sh made (SDL2,
# SDL2_mixer, SQLite, GMP, FreeType built for the browser); the header-only libraries come from the
# machine's own Debian packages, through a folder holding only them (the machine's other
# headers are not for the browser).
if(NOT CACAO_WEB_DEPS OR NOT EXISTS "${CACAO_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "CACAO_WEB_DEPS must name the prefix made by web/build-deps.sh")
endif()

set(CACAO_ASSET_DIR "/assets")
set(web_headers "${CMAKE_BINARY_DIR}/header-only")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir nlohmann glm stb fmt fast_float)
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(cacao_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(paths)
  foreach(lib ${ARG_LIBS})
    list(APPEND paths "${CACAO_WEB_DEPS}/lib/${lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${paths}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
    INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

cacao_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_headers}")
cacao_web_library(fmt::fmt-header-only INCLUDES "${web_headers}" DEFINES "FMT_HEADER_ONLY=1")
cacao_web_library(FastFloat::fast_float INCLUDES "${web_headers}")
# Debian's libstb holds the implementations of the stb headers; the browser build compiles them.
# (Written only when it changes, so a configure run does not relink the game.)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/stb_implementations.c" CONTENT
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(cacao_web_stb STATIC "${CMAKE_BINARY_DIR}/stb_implementations.c")
target_include_directories(cacao_web_stb SYSTEM PRIVATE "${web_headers}/stb")
target_compile_options(cacao_web_stb PRIVATE -w)
add_library(PkgConfig::STB INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_headers}/stb"
  INTERFACE_LINK_LIBRARIES cacao_web_stb)
cacao_web_library(PkgConfig::SQLITE3 LIBS libsqlite3.a INCLUDES "${CACAO_WEB_DEPS}/include")
cacao_web_library(PkgConfig::GMPXX LIBS libgmpxx.a libgmp.a INCLUDES "${CACAO_WEB_DEPS}/include")
cacao_web_library(PkgConfig::FREETYPE LIBS libfreetype.a INCLUDES "${CACAO_WEB_DEPS}/include/freetype2")
cacao_web_library(PkgConfig::CURL)   # the browser's fetch stands in for libcurl
cacao_web_library(PkgConfig::EPOXY)  # GLES 3 comes with emscripten
# SDL2's audio needs two runtime functions among the default library functions (listed in a
# file: their names start with "$", which no shell would pass on untouched).
cacao_web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDES "${CACAO_WEB_DEPS}/include;${CACAO_WEB_DEPS}/include/SDL2"
  OPTIONS "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-functions.json")
cacao_web_library(PkgConfig::SDL2MIXER LIBS libSDL2_mixer.a INCLUDES "${CACAO_WEB_DEPS}/include/SDL2")

# The game throws and catches (tables that do not read, a log that cannot be opened): keep
# C++ exceptions on in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
