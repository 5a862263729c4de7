# Build helpers of our own.

# Our code builds with every warning as an error; Qt's generated code is left alone.
function(vantrel_warnings target)
  if(MSVC)
    # The standard C calls we use (fopen, strerror, getenv) stay: MSVC's "secure" variants are
    # its own, and MinGW builds the same sources.
    target_compile_options(${target} PRIVATE /W4 /WX /permissive- /utf-8)
    target_compile_definitions(${target} PRIVATE _CRT_SECURE_NO_WARNINGS)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  endif()
endfunction()

# A library of plain C++ (standard library and the libraries it names, no Qt code generation),
# whose folder is its include path. Without a source file it is a header-only interface library.
#   vantrel_plain_library(name SOURCES a.cpp a.h ... LIBS lib ...)
function(vantrel_plain_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  set(compiled ${L_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${L_SOURCES})
    set(scope PUBLIC)
    vantrel_warnings(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  else()
    add_library(${name} INTERFACE ${L_SOURCES})
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${L_LIBS})
  target_compile_features(${name} ${scope} cxx_std_20)
endfunction()
