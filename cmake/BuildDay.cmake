# The day of the build, as UTC seconds of its midnight (SOURCE_DATE_EPOCH sets it for a
# reproducible build): no real moment of this game is older. Only the file that reads it is
# rebuilt when the day changes.
function(cacao_build_day source)
  string(TIMESTAMP seconds "%s" UTC)
  math(EXPR day "${seconds} - ${seconds} % 86400")
  set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "CACAO_BUILD_DAY=${day}")
endfunction()
