# Our own code builds with every warning as an error; Qt's generated code is left alone.
function(vantrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
