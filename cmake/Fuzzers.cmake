# The fuzz targets of tests/fuzz, built with clang in their own project (build-tests/fuzz)
# and run by CTest for 20 seconds each on their committed seed corpus. Without clang and
# its libFuzzer runtime every fuzz test reports itself skipped.
file(GLOB CACAO_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/targets/*.cpp)
set(CACAO_FUZZ_SECONDS 20 CACHE STRING "How long CTest runs each fuzz target")
# A fixed seed makes the suite's fuzz runs repeatable: the same inputs in the same order on every
# machine, so what passes here passes in CI and a finding reproduces. 0 draws a new seed each run,
# for a hunt outside the suite.
set(CACAO_FUZZ_SEED 1 CACHE STRING "The fuzz targets' seed in CTest (0: a new one each run)")

find_program(CACAO_FUZZ_CLANG NAMES clang-14 clang)
find_program(CACAO_FUZZ_CLANGXX NAMES clang++-14 clang++)
set(cacao_fuzz_runtime "")
if(CACAO_FUZZ_CLANGXX)
  execute_process(COMMAND ${CACAO_FUZZ_CLANGXX} -print-resource-dir OUTPUT_VARIABLE resource_dir
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  file(GLOB cacao_fuzz_runtime "${resource_dir}/lib/linux/libclang_rt.fuzzer-*.a" "${resource_dir}/lib/*/libclang_rt.fuzzer.a")
endif()

if(CACAO_FUZZ_CLANG AND CACAO_FUZZ_CLANGXX AND cacao_fuzz_runtime)
  include(ExternalProject)
  ExternalProject_Add(cacao_fuzzers
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_ARGS -DCMAKE_C_COMPILER=${CACAO_FUZZ_CLANG} -DCMAKE_CXX_COMPILER=${CACAO_FUZZ_CLANGXX}
               -DCMAKE_BUILD_TYPE=RelWithDebInfo
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  foreach(src ${CACAO_FUZZ_TARGETS})
    get_filename_component(name ${src} NAME_WE)
    add_test(NAME fuzz/${name} COMMAND ${CMAKE_COMMAND}
      -DFUZZER=${CMAKE_BINARY_DIR}/fuzz/fuzz_${name}
      -DCORPUS=${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name}
      -DWORK=${CMAKE_BINARY_DIR}/fuzz/run/${name}
      -DSECONDS=${CACAO_FUZZ_SECONDS}
      -DSEED=${CACAO_FUZZ_SEED}
      -P ${CMAKE_SOURCE_DIR}/cmake/RunFuzzer.cmake)
    set_tests_properties(fuzz/${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
  endforeach()
else()
  foreach(src ${CACAO_FUZZ_TARGETS})
    get_filename_component(name ${src} NAME_WE)
    add_test(NAME fuzz/${name} COMMAND ${CMAKE_COMMAND} -E echo
      "clang with its libFuzzer runtime is not installed: fuzz/${name} is skipped")
    set_tests_properties(fuzz/${name} PROPERTIES SKIP_REGULAR_EXPRESSION "is skipped" LABELS fuzz)
  endforeach()
endif()
