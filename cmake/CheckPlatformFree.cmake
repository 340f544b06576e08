# Fails the build when a source of cacao_engine or cacao_game includes an SDL, GL, EGL or epoxy header.
file(GLOB_RECURSE sources "${ROOT}/src/engine/*.h" "${ROOT}/src/engine/*.cpp"
                          "${ROOT}/src/game/*.h" "${ROOT}/src/game/*.cpp")
set(bad "")
foreach(f ${sources})
  file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|SDL2/|GL/|GLES|EGL/|epoxy/)")
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "The simulation must stay free of SDL and GL, but:\n${bad}")
endif()
