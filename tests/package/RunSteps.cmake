# Shared by the package tests: zendry_run(STEP command...) runs one command
# and stops the test with its output when it fails.
function(zendry_run Step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${Step} failed (${Result}):\n  ${ARGN}\n${Output}")
  endif()
  message(STATUS "${Step}: done")
endfunction()

function(zendry_require_vars)
  foreach(Var IN LISTS ARGN)
    if(NOT DEFINED ${Var})
      message(FATAL_ERROR "-D${Var}=... is missing")
    endif()
  endforeach()
endfunction()
