# Renders the installed, compressed manual page the two ways a reader and Debian's checker
# do: groff with every warning on, and man itself. Any warning fails; a page that renders
# must have its NAME section. Prints SKIPPED when groff or man is not installed.
#   cmake -DPAGE=<prefix>/share/man/man1/arvandel.1.gz -P manual-page.cmake
find_program(groff groff NO_CACHE)
find_program(man man NO_CACHE)
if(NOT groff OR NOT man)
    message("SKIPPED: groff or man is not installed")
    return()
endif()

execute_process(COMMAND gzip -dc "${PAGE}" COMMAND "${groff}" -ww -z -man
    ERROR_VARIABLE warnings RESULTS_VARIABLE results)
if(warnings OR NOT results STREQUAL "0;0")
    message(FATAL_ERROR "groff -ww -z -man (${results}):\n${warnings}")
endif()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANROFFSEQ=
            "${man}" --warnings -l "${PAGE}"
    OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE result)
if(warnings OR NOT result EQUAL 0)
    message(FATAL_ERROR "man -l (${result}):\n${warnings}")
endif()
if(NOT page MATCHES "\nNAME\n +arvandel - ")
    message(FATAL_ERROR "man -l shows no NAME section:\n${page}")
endif()
message("${page}")
