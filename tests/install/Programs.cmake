# The installed programs, and how a test proves that each one starts from where it was put.

# The two windows; each takes --port.
set(vantrel_windows Flasher Demo)
# The commands, each followed by a word its usage text must contain.
set(vantrel_commands vantrel-sim --flash-out vantrel-flash --retries vantrel-decode ramkami)

# Runs `program --help` and fails unless it exits 0 with `expected` in its usage text.
function(vantrel_check_help program expected)
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "${program} is not there")
  endif()
  execute_process(COMMAND "${program}" --help RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors TIMEOUT 30)
  if(NOT status EQUAL 0 OR NOT output MATCHES "${expected}")
    message(FATAL_ERROR "${program} --help gave ${status}:\n${output}${errors}")
  endif()
endfunction()

# Calls vantrel_check_help for every command under `bindir`.
function(vantrel_check_commands bindir)
  set(pairs ${vantrel_commands})
  while(pairs)
    list(POP_FRONT pairs program expected)
    vantrel_check_help("${bindir}/${program}" "${expected}")
  endwhile()
endfunction()
