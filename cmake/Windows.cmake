# The Windows build made on Linux with MinGW-w64: its programs and tests run under Wine, through a
# launcher that finds Qt's and MinGW's DLLs and Qt's plugins where they lie on this machine.

# The folder of a MinGW runtime DLL, asked of the compiler.
function(vantrel_mingw_runtime_dir out dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  get_filename_component(file "${file}" REALPATH)
  get_filename_component(dir "${file}" DIRECTORY)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The runtime DLLs of a MinGW-w64 program: C++ library, GCC's support and POSIX threads.
set(VANTREL_MINGW_RUNTIME_FILES "")
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    vantrel_mingw_runtime_dir(dir ${dll})
    list(APPEND VANTREL_MINGW_RUNTIME_FILES ${dir}/${dll})
  endforeach()
endif()

# A Unix path as Wine's drive Z: sees it.
function(vantrel_wine_path out path)
  string(REPLACE "/" "\\" path "${path}")
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_HOST_WIN32 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(VANTREL_WINE wine REQUIRED)
  set(wine_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  foreach(file ${VANTREL_MINGW_RUNTIME_FILES})
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND wine_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES wine_dirs)
  set(VANTREL_WINEPATH "")
  foreach(dir ${wine_dirs})
    vantrel_wine_path(dir ${dir})
    list(APPEND VANTREL_WINEPATH ${dir})
  endforeach()
  string(REPLACE ";" "\\;" VANTREL_WINEPATH "${VANTREL_WINEPATH}")
  vantrel_wine_path(VANTREL_WINE_PLUGINS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
  set(VANTREL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()
