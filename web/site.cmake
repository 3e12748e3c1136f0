# Assembles the web page in the build folder, and arvandel-<version>-web.zip of it:
#   cmake -DSOURCE=<checkout> -DSITE=<build folder> -DVERSION=<version>
#         -DDESCRIPTION=<text> -DHOMEPAGE=<url> -DQT_PREFIX=<Qt for WebAssembly>
#         -DSOURCE_ARCHIVE=<the project's source archive in the build folder, or empty>
#         [-DPRECOMPRESS=OFF] -P site.cmake
# PRECOMPRESS=OFF leaves out the compressed copies (Brotli's take most of a minute), for a
# site that only a test serves.
# SITE holds the program as built, arvandel.js and arvandel.wasm.
include(${SOURCE}/packaging/qt-record.cmake)

set(ARVANDEL_VERSION ${VERSION})
set(ARVANDEL_DESCRIPTION ${DESCRIPTION})
set(ARVANDEL_HOMEPAGE ${HOMEPAGE})
# The page's background, which the browser also shows around an installed page as it starts.
set(ARVANDEL_THEME_COLOUR "#3a3631")

# What the page loads carries its content's hash in its name, so that a browser never pairs a
# file of one release with another's, and may keep each for as long as it likes.
file(GLOB stale ${SITE}/arvandel-*.js ${SITE}/arvandel-*.js.gz ${SITE}/arvandel-*.js.br
    ${SITE}/arvandel-*.wasm ${SITE}/arvandel-*.wasm.gz ${SITE}/arvandel-*.wasm.br
    ${SITE}/arvandel-page-*.css)
if(stale)
    file(REMOVE ${stale})
endif()
# <variable> is set to the name <source> is copied to, <stem>-<hash>.<extension>.
function(arvandel_hashed_copy variable source stem extension)
    file(SHA256 ${source} hash)
    string(SUBSTRING ${hash} 0 12 hash)
    set(name ${stem}-${hash}.${extension})
    configure_file(${source} ${SITE}/${name} COPYONLY)
    set(${variable} ${name} PARENT_SCOPE)
endfunction()
arvandel_hashed_copy(ARVANDEL_PROGRAM_WASM ${SITE}/arvandel.wasm arvandel wasm)
arvandel_hashed_copy(ARVANDEL_PROGRAM_JS ${SITE}/arvandel.js arvandel js)
arvandel_hashed_copy(ARVANDEL_PAGE_JS ${SOURCE}/web/page.js arvandel-page js)
configure_file(${SOURCE}/web/page.css ${SITE}/page.css.configured @ONLY)
arvandel_hashed_copy(ARVANDEL_PAGE_CSS ${SITE}/page.css.configured arvandel-page css)
file(REMOVE ${SITE}/page.css.configured)

# The page states how many bytes the program is, for its progress bar: a host that sends the
# program compressed gives no length the browser can count against.
file(SIZE ${SITE}/arvandel.wasm ARVANDEL_WASM_BYTES)
configure_file(${SOURCE}/web/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/web/webgl-probe.js ${SITE}/webgl-probe.js COPYONLY)
configure_file(${SOURCE}/web/arvandel.webmanifest.in ${SITE}/arvandel.webmanifest @ONLY)
foreach(size 32 64)
    configure_file(${SOURCE}/assets/icons/arvandel-${size}.png ${SITE}/favicon-${size}.png
        COPYONLY)
endforeach()
foreach(icon 192 512 maskable-512)
    configure_file(${SOURCE}/assets/icons/arvandel-${icon}.png ${SITE}/icon-${icon}.png COPYONLY)
endforeach()

configure_file(${SOURCE}/LICENSE ${SITE}/LICENSE.txt COPYONLY)
configure_file(${SOURCE}/assets/CREDITS.md ${SITE}/CREDITS.txt COPYONLY)
configure_file(${SOURCE}/assets/fonts/LICENSE-Liberation-OFL-1.1.txt
    ${SITE}/LICENSE-Liberation-OFL-1.1.txt COPYONLY)
set(files index.html arvandel.webmanifest ${ARVANDEL_PAGE_JS} webgl-probe.js ${ARVANDEL_PAGE_CSS}
    ${ARVANDEL_PROGRAM_JS} ${ARVANDEL_PROGRAM_WASM} favicon-32.png favicon-64.png icon-192.png
    icon-512.png icon-maskable-512.png LICENSE.txt CREDITS.txt LICENSE-Liberation-OFL-1.1.txt)

arvandel_read_qt_record(${QT_PREFIX})
if(DEFINED ARVANDEL_QT_VERSION)
    configure_file(${SOURCE}/web/QT-NOTICE.txt.in ${SITE}/QT-NOTICE.txt @ONLY)
    file(REMOVE_RECURSE ${SITE}/qt-licences)
    file(COPY ${QT_PREFIX}/arvandel-qt-licenses/ DESTINATION ${SITE}/qt-licences)
    file(GLOB_RECURSE licences RELATIVE ${SITE} ${SITE}/qt-licences/*)
    list(SORT licences)
    list(APPEND files QT-NOTICE.txt ${licences})
    if(EXISTS ${QT_PREFIX}/arvandel-qt-source.patch)
        configure_file(${QT_PREFIX}/arvandel-qt-source.patch ${SITE}/arvandel-qt-source.patch
            COPYONLY)
        list(APPEND files arvandel-qt-source.patch)
    endif()
else()
    message(WARNING "This Qt was not built by scripts/web-qt: the page will not name the "
                    "Qt source it was built from.")
endif()

# The service worker keeps every file of the page for visits without a connection; the folder's
# own address ("./") stands for index.html. Its cache is named for the release and the files'
# contents, so that a new build replaces it.
set(quoted "'./'")
set(contents "")
foreach(file IN LISTS files)
    list(APPEND quoted "'${file}'")
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
endforeach()
list(JOIN quoted ",\n  " ARVANDEL_SITE_FILES)
set(ARVANDEL_SITE_FILES "[\n  ${ARVANDEL_SITE_FILES},\n]")
string(SHA256 ARVANDEL_SITE_HASH "${contents}")
string(SUBSTRING ${ARVANDEL_SITE_HASH} 0 12 ARVANDEL_SITE_HASH)
configure_file(${SOURCE}/web/service-worker.js.in ${SITE}/service-worker.js @ONLY)
list(APPEND files service-worker.js)

# What relinking with another Qt takes (cmake/source-archive.cmake): in the zip, though not
# among what a visitor's browser keeps.
if(SOURCE_ARCHIVE)
    list(APPEND files ${SOURCE_ARCHIVE})
endif()

# Compressed copies beside the large files, for hosts that serve those when asked for gzip or
# Brotli (a fifth smaller than gzip; browsers ask for it over HTTPS).
if(NOT DEFINED PRECOMPRESS)
    set(PRECOMPRESS ON)
endif()
if(PRECOMPRESS)
    find_program(GZIP gzip REQUIRED)
    find_program(BROTLI brotli REQUIRED)
    set(precompressed ${ARVANDEL_PROGRAM_WASM} ${ARVANDEL_PROGRAM_JS})
endif()
foreach(file ${precompressed})
    execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${file}
        WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} --best --keep --force ${file}
        WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND files ${file}.gz ${file}.br)
endforeach()

# Only this version's archive: one of an earlier version built here goes.
set(zip arvandel-${VERSION}-web.zip)
file(GLOB zips ${SITE}/arvandel-*-web.zip)
file(REMOVE ${zips} ${SITE}/${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${files}
    WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
