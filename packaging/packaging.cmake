# Install rules, desktop integration, the Debian package and the tests that check them.
include(GNUInstallDirs)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/windows.cmake)
    return()
endif()
# In a browser there is nothing to install: web/ assembles the page and its zip.
if(EMSCRIPTEN)
    return()
endif()

set(ARVANDEL_APP_ID org.example.Arvandel)
set(ARVANDEL_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS arvandel
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
# A stripped install (cpack, cmake --install --strip) also drops the compilers' version
# notes, as Debian's own stripping does.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/arvandel\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endif()

# Menu entry, icon, software-centre metadata, manual page and changelog: freedesktop systems.
if(UNIX AND NOT APPLE)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ARVANDEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ARVANDEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
    foreach(size IN LISTS ARVANDEL_ICON_SIZES)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/arvandel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ARVANDEL_APP_ID}.png)
    endforeach()

    # The manual page and the changelog, compressed as Debian keeps them: gzip -9, and no
    # name or time stamp in the header, so that the same text gives the same bytes.
    find_program(ARVANDEL_GZIP gzip REQUIRED)
    set(arvandel_compressed)
    foreach(file arvandel.1 changelog)
        set(copy ${PROJECT_BINARY_DIR}/packaging/${file})
        add_custom_command(OUTPUT ${copy}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${file} ${copy}
            COMMAND ${ARVANDEL_GZIP} -9nf ${copy}
            DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${file}
            VERBATIM)
        list(APPEND arvandel_compressed ${copy}.gz)
    endforeach()
    add_custom_target(arvandel_compressed_docs ALL DEPENDS ${arvandel_compressed})
    install(FILES ${PROJECT_BINARY_DIR}/packaging/arvandel.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/arvandel)
endif()

# The pictures and the font are compiled into the program, so their credits and licences
# travel with it.
install(FILES
        ${CMAKE_CURRENT_LIST_DIR}/copyright
        ${PROJECT_SOURCE_DIR}/assets/CREDITS.md
        ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-Liberation-OFL-1.1.txt
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/arvandel)

if(PROJECT_IS_TOP_LEVEL)
    set(CPACK_PACKAGE_NAME arvandel)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_VENDOR "The Arvandel developers")
    set(CPACK_PACKAGE_CONTACT "The Arvandel developers <arvandel@example.org>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
    # Debian shows these lines as they are: each under 80 columns.
    set(CPACK_PACKAGE_DESCRIPTION [[
Arvandel works out how strong a spell is in a fantasy game in which a hero
casts spells. Pick one of 56 spells and enter the hero's level, two magic
skills and three percentage bonuses, and it shows at once the damage the
spell deals, the hit points or lives it gives, or the number of creatures it
summons. Numbers are written with the decimal separator of the user's
locale.]])
    set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    set(CPACK_STRIP_FILES ON)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(CPACK_GENERATOR DEB)
        set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    endif()

    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
    # A calculator, not a game: it lives in /usr/bin, among the utilities.
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
    # dpkg-shlibdeps derives the Qt and C++ runtime dependencies from the binary itself.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # With Qt's Wayland plugin the window is a native client on a Wayland desktop, rather
    # than an X11 window through Xwayland.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
    include(CPack)

    # This file is read before the top-level include(CTest), which BUILD_TESTING comes from.
    include(CTest)
endif()

if(PROJECT_IS_TOP_LEVEL AND BUILD_TESTING)
    set(arvandel_pkg_tests ${CMAKE_CURRENT_LIST_DIR}/tests)
    set(arvandel_pkg_work ${PROJECT_BINARY_DIR}/packaging-test)
    set(arvandel_pkg_share ${arvandel_pkg_work}/prefix/${CMAKE_INSTALL_DATAROOTDIR})

    # A fresh install into the build tree, shared by the checks of the installed files.
    add_test(NAME packaging_install
        COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                -DPREFIX=${arvandel_pkg_work}/prefix -DCONFIG=$<CONFIG>
                -P ${arvandel_pkg_tests}/install.cmake)
    set_tests_properties(packaging_install PROPERTIES FIXTURES_SETUP arvandel_installed)
    set(arvandel_pkg_test_names packaging_install)

    if(UNIX AND NOT APPLE)
        add_test(NAME packaging_installed_files
            COMMAND ${CMAKE_COMMAND} -DPREFIX=${arvandel_pkg_work}/prefix
                    -DBINDIR=${CMAKE_INSTALL_BINDIR} -DSHAREDIR=${CMAKE_INSTALL_DATAROOTDIR}
                    -DMANDIR=${CMAKE_INSTALL_MANDIR}
                    -DAPP_ID=${ARVANDEL_APP_ID} "-DICON_SIZES=${ARVANDEL_ICON_SIZES}"
                    -DVERSION=${PROJECT_VERSION} -P ${arvandel_pkg_tests}/installed-files.cmake)
        add_test(NAME packaging_desktop_file_validate
            COMMAND ${CMAKE_COMMAND} -P ${arvandel_pkg_tests}/run-if-installed.cmake
                    desktop-file-validate
                    ${arvandel_pkg_share}/applications/${ARVANDEL_APP_ID}.desktop)
        add_test(NAME packaging_appstream_validate
            COMMAND ${CMAKE_COMMAND} -P ${arvandel_pkg_tests}/run-if-installed.cmake
                    appstreamcli validate --no-net
                    ${arvandel_pkg_share}/metainfo/${ARVANDEL_APP_ID}.metainfo.xml)
        add_test(NAME packaging_manual_page
            COMMAND ${CMAKE_COMMAND}
                    -DPAGE=${arvandel_pkg_work}/prefix/${CMAKE_INSTALL_MANDIR}/man1/arvandel.1.gz
                    -P ${arvandel_pkg_tests}/manual-page.cmake)
        set_tests_properties(packaging_installed_files packaging_desktop_file_validate
            packaging_appstream_validate packaging_manual_page
            PROPERTIES FIXTURES_REQUIRED arvandel_installed)
        list(APPEND arvandel_pkg_test_names packaging_installed_files
            packaging_desktop_file_validate packaging_appstream_validate packaging_manual_page)
    endif()

    # The Windows version record, put through a MinGW resource compiler when there is one.
    add_test(NAME packaging_windows_version
        COMMAND ${CMAKE_COMMAND} -DRC=${PROJECT_BINARY_DIR}/arvandel.rc
                -DWORK_DIR=${arvandel_pkg_work} -DVERSION=${PROJECT_VERSION}
                -P ${arvandel_pkg_tests}/windows-version.cmake)
    list(APPEND arvandel_pkg_test_names packaging_windows_version)

    # A check whose tool is not installed says so and counts as skipped, not passed.
    set_tests_properties(${arvandel_pkg_test_names} PROPERTIES
        LABELS packaging SKIP_REGULAR_EXPRESSION "SKIPPED: ")
endif()
