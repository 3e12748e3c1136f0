# The function that makes our Qt Test suites into CTest tests, on the desktop and under Wine.
# Included by tests/, after Qt's Test module is found.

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
        add_executable(${suite} ${ARG_SOURCES})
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
