# The installed programs, and how a test proves that each one starts from where it was put.

# The two windows; each takes --port.
set(vantrel_windows Flasher Demo)
# The commands, each followed by a word its usage text must contain.
set(vantrel_commands vantrel-sim --flash-out vantrel-flash --retries vantrel-decode ramkami vantrel --json)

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

# Fails unless every window and command has a manual page under `mandir`/man1 that groff reads
# without a warning (where groff is installed).
function(vantrel_check_manuals mandir)
  set(programs ${vantrel_windows})
  set(pairs ${vantrel_commands})
  while(pairs)
    list(POP_FRONT pairs program expected)
    list(APPEND programs ${program})
  endwhile()
  find_program(groff groff)
  foreach(program ${programs})
    set(page "${mandir}/man1/${program}.1")
    if(NOT EXISTS "${page}")
      message(FATAL_ERROR "${program} has no manual page ${page}")
    endif()
    if(groff)
      execute_process(COMMAND "${groff}" -man -ww -z "${page}" RESULT_VARIABLE status
                      ERROR_VARIABLE warnings)
      if(NOT status EQUAL 0 OR warnings)
        message(FATAL_ERROR "groff reads ${page} with warnings (${status}):\n${warnings}")
      endif()
    endif()
  endforeach()
endfunction()
