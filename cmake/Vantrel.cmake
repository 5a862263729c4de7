# Build helpers of our own.

# Our code builds with every warning as an error; Qt's generated code is left alone.
function(vantrel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  endif()
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt: bench/ and fuzz/ keep one
# folder per topic.
function(vantrel_add_topic_folders)
  file(GLOB topics LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(topic IN LISTS topics)
    if(IS_DIRECTORY ${topic} AND EXISTS ${topic}/CMakeLists.txt)
      add_subdirectory(${topic})
    endif()
  endforeach()
endfunction()
