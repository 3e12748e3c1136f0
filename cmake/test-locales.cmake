# The suites run under a German C library locale (decimal comma) as well. Debian generates only
# the locales the machine's owner chose; rather than change the machine, the build makes the one
# it needs in a folder of its own (localedef, from the sources of Debian's locales package), and
# a test finds it through LOCPATH.
#   arvandel_test_locale(<variable> <locale>)   e.g. arvandel_test_locale(environment de_DE)
# sets <variable> to the environment entries (LC_ALL, and LOCPATH where the locale was made)
# that run a test under <locale>.UTF-8. Windows programs under Wine take LC_ALL alone.
function(arvandel_test_locale variable locale)
    set(environment LC_ALL=${locale}.UTF-8)
    # C.UTF-8 is built into the C library.
    if(UNIX AND NOT CMAKE_CROSSCOMPILING AND NOT locale STREQUAL "C")
        set(folder ${PROJECT_BINARY_DIR}/locales)
        if(NOT EXISTS ${folder}/${locale}.UTF-8/LC_NUMERIC)
            find_program(ARVANDEL_LOCALEDEF localedef)
            if(ARVANDEL_LOCALEDEF AND EXISTS /usr/share/i18n/locales/${locale})
                file(MAKE_DIRECTORY ${folder})
                # localedef reports harmless warnings with exit status 1; the file decides.
                execute_process(COMMAND ${ARVANDEL_LOCALEDEF} -i ${locale} -f UTF-8
                                        ${folder}/${locale}.UTF-8
                                OUTPUT_QUIET ERROR_QUIET)
            endif()
        endif()
        if(EXISTS ${folder}/${locale}.UTF-8/LC_NUMERIC)
            list(APPEND environment LOCPATH=${folder})
        else()
            message(WARNING "Could not make the ${locale}.UTF-8 locale for the tests "
                            "(scripts/install-deps build installs its sources)")
        endif()
    endif()
    set(${variable} ${environment} PARENT_SCOPE)
endfunction()
