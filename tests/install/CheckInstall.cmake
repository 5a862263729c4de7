# Installs the build into PREFIX and runs each installed program's --help from there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

# Each program with a word its usage text must contain.
foreach(entry "Flasher;--port" "vantrel-sim;--flash-out" "Demo;--port" "vantrel-flash;--retries")
  list(GET entry 0 program)
  list(GET entry 1 expected)
  set(path "${PREFIX}/bin/${program}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${program} is not installed in ${PREFIX}/bin")
  endif()
  execute_process(COMMAND "${path}" --help RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors TIMEOUT 30)
  if(NOT status EQUAL 0 OR NOT output MATCHES "${expected}")
    message(FATAL_ERROR "${path} --help gave ${status}:\n${output}${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
