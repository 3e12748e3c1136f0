# Assembles the web page in the build folder, and arvandel-<version>-web.zip of it:
#   cmake -DSOURCE=<checkout> -DSITE=<build folder> -DVERSION=<version>
#         -DHOMEPAGE=<url> -DQT_PREFIX=<Qt for WebAssembly>
#         -DSOURCE_ARCHIVE=<the project's source archive in the build folder, or empty>
#         -P site.cmake
include(${SOURCE}/packaging/qt-record.cmake)

# The page states how many bytes the program is, for its progress bar: a host that sends the
# program compressed gives no length the browser can count against.
file(SIZE ${SITE}/arvandel.wasm ARVANDEL_WASM_BYTES)
set(ARVANDEL_VERSION ${VERSION})
set(ARVANDEL_HOMEPAGE ${HOMEPAGE})
configure_file(${SOURCE}/web/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/web/page.js ${SITE}/arvandel-page.js COPYONLY)
foreach(size 32 64)
    configure_file(${SOURCE}/assets/icons/arvandel-${size}.png ${SITE}/favicon-${size}.png
        COPYONLY)
endforeach()

configure_file(${SOURCE}/LICENSE ${SITE}/LICENSE.txt COPYONLY)
configure_file(${SOURCE}/assets/CREDITS.md ${SITE}/CREDITS.txt COPYONLY)
configure_file(${SOURCE}/assets/fonts/LICENSE-Liberation-OFL-1.1.txt
    ${SITE}/LICENSE-Liberation-OFL-1.1.txt COPYONLY)
set(files index.html arvandel-page.js qtloader.js arvandel.js arvandel.wasm favicon-32.png
    favicon-64.png LICENSE.txt CREDITS.txt LICENSE-Liberation-OFL-1.1.txt)

arvandel_read_qt_record(${QT_PREFIX})
if(DEFINED ARVANDEL_QT_VERSION)
    configure_file(${SOURCE}/web/QT-NOTICE.txt.in ${SITE}/QT-NOTICE.txt @ONLY)
    file(REMOVE_RECURSE ${SITE}/qt-licences)
    file(COPY ${QT_PREFIX}/arvandel-qt-licenses/ DESTINATION ${SITE}/qt-licences)
    list(APPEND files QT-NOTICE.txt qt-licences)
    if(EXISTS ${QT_PREFIX}/arvandel-qt-source.patch)
        configure_file(${QT_PREFIX}/arvandel-qt-source.patch ${SITE}/arvandel-qt-source.patch
            COPYONLY)
        list(APPEND files arvandel-qt-source.patch)
    endif()
else()
    message(WARNING "This Qt was not built by scripts/web-qt: the page will not name the "
                    "Qt source it was built from.")
endif()

# What relinking with another Qt takes (cmake/source-archive.cmake).
if(SOURCE_ARCHIVE)
    list(APPEND files ${SOURCE_ARCHIVE})
endif()

# Compressed copies beside the large files, for hosts that serve those when asked for gzip.
find_program(GZIP gzip REQUIRED)
foreach(file arvandel.wasm arvandel.js qtloader.js)
    execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${file}
        WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND files ${file}.gz)
endforeach()

# Only this version's archive: one of an earlier version built here goes.
set(zip arvandel-${VERSION}-web.zip)
file(GLOB zips ${SITE}/arvandel-*-web.zip)
file(REMOVE ${zips} ${SITE}/${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${files}
    WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
