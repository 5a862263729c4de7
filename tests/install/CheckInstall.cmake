# Installs the build into PREFIX and runs each installed program's --help from there.
include(${CMAKE_CURRENT_LIST_DIR}/Programs.cmake)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

foreach(window ${vantrel_windows})
  vantrel_check_help("${PREFIX}/bin/${window}" "--port")
endforeach()
vantrel_check_commands("${PREFIX}/bin")
vantrel_check_manuals("${PREFIX}/share/man")
file(REMOVE_RECURSE "${PREFIX}")
