# The Windows release: one zip with the program, its licences, and what the LGPL asks of the
# Qt linked statically into it, the project's source among it. Included from packaging.cmake
# when building for Windows.

install(TARGETS arvandel RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES
        ${PROJECT_SOURCE_DIR}/assets/CREDITS.md
        ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-Liberation-OFL-1.1.txt
    DESTINATION .)

include(${PROJECT_SOURCE_DIR}/cmake/source-archive.cmake)
if(ARVANDEL_SOURCE_ARCHIVE)
    install(FILES ${PROJECT_BINARY_DIR}/${ARVANDEL_SOURCE_ARCHIVE} DESTINATION .)
endif()

# No symbols in the shipped program: a static Qt makes them most of its size.
target_link_options(arvandel PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)

# scripts/windows-qt leaves a record of the Qt it built (version, source package, options)
# and Qt's licence texts in the Qt prefix.
get_filename_component(arvandel_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/../qt-record.cmake)
arvandel_read_qt_record(${arvandel_qt_prefix})
if(DEFINED ARVANDEL_QT_VERSION)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/QT-NOTICE.txt.in
        ${PROJECT_BINARY_DIR}/QT-NOTICE.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/QT-NOTICE.txt DESTINATION .)
    install(DIRECTORY ${arvandel_qt_prefix}/arvandel-qt-licenses/ DESTINATION "Qt licences")
    # The change made to Qt's source, when the Qt was built with one.
    if(EXISTS ${arvandel_qt_prefix}/arvandel-qt-source.patch)
        install(FILES ${arvandel_qt_prefix}/arvandel-qt-source.patch DESTINATION .)
    endif()
else()
    message(WARNING "This Qt was not built by scripts/windows-qt: the release archive will "
                    "not name the Qt source it was built from.")
endif()

if(PROJECT_IS_TOP_LEVEL)
    set(CPACK_PACKAGE_NAME arvandel)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_VENDOR "The Arvandel developers")
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME arvandel-${PROJECT_VERSION}-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    include(CPack)

    # This file is read before the top-level include(CTest), which BUILD_TESTING comes from.
    include(CTest)
endif()

if(PROJECT_IS_TOP_LEVEL AND BUILD_TESTING)
    # The program as Windows sees it: its version record, its icon, and DLLs that Windows
    # itself provides.
    add_test(NAME windows_exe
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-exe $<TARGET_FILE:arvandel>
                ${PROJECT_VERSION} ${PROJECT_VERSION_MAJOR} ${ARVANDEL_VERSION_MINOR_NUMBER})
    # A missing tool makes it a skipped test, not a passed one.
    set_tests_properties(windows_exe PROPERTIES SKIP_RETURN_CODE 77)
endif()
