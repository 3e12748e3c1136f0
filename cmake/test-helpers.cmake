# The functions that make our Qt Test suites into CTest tests, on the desktop, under Wine and in
# the browser. Included by tests/, after Qt's Test module is found.

get_target_property(arvandel_qt_core_type Qt6::Core TYPE)

# Registers the CTest test <name>, which runs the Qt Test suite SUITE (<name> unless given) with
# ENVIRONMENT set. The suite's executable is made by the first test that runs it, from SOURCES,
# linked with LIBRARIES and Qt Test.
#   arvandel_add_test(<name> [SUITE <executable>] [SOURCES <files>] [LIBRARIES <targets>]
#                     [OFFSCREEN] [ENVIRONMENT <VAR=value>...])
# OFFSCREEN, for suites that show widgets: they run on the offscreen platform. A static Qt (the
# Windows build) links only its default platform plugin, so the offscreen one is linked in; and
# since Wine keeps QT_* variables out of a Windows process, the platform is named on the
# command line.
function(arvandel_add_test name)
    cmake_parse_arguments(ARG "OFFSCREEN" "SUITE" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    set(suite ${name})
    if(ARG_SUITE)
        set(suite ${ARG_SUITE})
    endif()
    if(NOT TARGET ${suite})
        if(EMSCRIPTEN)
            # Qt's executable command adds Qt's WebAssembly link settings; the suite runs in
            # Chromium (web/tests/run-in-browser.mjs, the build's emulator).
            qt_add_executable(${suite} ${ARG_SOURCES})
            if(ARG_OFFSCREEN)
                arvandel_browser_test(${suite} WAITS)
            else()
                arvandel_browser_test(${suite})
            endif()
        else()
            add_executable(${suite} ${ARG_SOURCES})
        endif()
        target_link_libraries(${suite} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
        if(ARG_OFFSCREEN AND arvandel_qt_core_type STREQUAL "STATIC_LIBRARY")
            qt_import_plugins(${suite} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        endif()
        arvandel_warnings(${suite})
    endif()
    set(arguments)
    set(environment ${ARG_ENVIRONMENT})
    if(ARG_OFFSCREEN)
        list(APPEND environment QT_QPA_PLATFORM=offscreen)
        if(WIN32)
            set(arguments -platform offscreen)
        endif()
    endif()
    add_test(NAME ${name} COMMAND ${suite} ${arguments})
    if(environment)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()

# A Qt Test program run in the browser (tests/run-in-browser.mjs, CTest's emulator), which reads
# the ARVANDEL_* variables the runner passes into its environment. With WAITS, for suites that
# wait for windows and timers: its waits hand control back to the browser, which delivers what
# the test waits for, through Asyncify.
#   arvandel_browser_test(<target> [WAITS])
function(arvandel_browser_test target)
    cmake_parse_arguments(ARG "WAITS" "" "" ${ARGN})
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
    # Linked for a quick build rather than a small download: optimising a test program for
    # size, with Asyncify, takes minutes each.
    target_link_options(${target} PRIVATE -O1)
    if(ARG_WAITS)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/web/tests/yielding_sleep.cpp)
        # Qt's widget code runs deep while a test waits: Asyncify keeps all of that stack.
        target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY"
            "SHELL:-s ASYNCIFY_STACK_SIZE=1048576")
    endif()
endfunction()
