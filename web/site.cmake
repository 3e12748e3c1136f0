# Assembles the web page in the build folder, and arvandel-<version>-web.zip of it:
#   cmake -DSOURCE=<checkout> -DSITE=<build folder> -DMODULE=<folder of arvandel-core.js/.wasm>
#         -DNODE=<node> -DPRERENDER=<arvandel_prerender's .js> -DCONVERT=<ImageMagick's convert>
#         -DVERSION=<version> -DDESCRIPTION=<text> [-DEMSCRIPTEN_LICENCE=<Emscripten's copyright>]
#         -DSOURCE_ARCHIVE=<the project's source archive in the build folder, or empty>
#         [-DPRECOMPRESS=OFF] -P site.cmake
# PRECOMPRESS=OFF leaves out the compressed copies, for a site that only a test serves.
#
# The site, for any static web host, under any path:
#   index.html                                the page, with the start figures written in
#   arvandel-page-<hash>.js, .css             its script module and style sheet
#   arvandel-core-<hash>.js, .wasm            the core, which the script loads
#   arvandel-numbers-<hash>.js                a worker that loads the browser's number formats
#   arvandel-setups-<hash>.js                 the set-ups kept in the browser, which the script
#                                             loads once it has computed
#   arvandel-background-<hash>.webp,          the window's parchment and strip
#   arvandel-strip-<hash>.webp
#   spells/<name>.png                         the spell pictures
#   service-worker.js, arvandel.webmanifest,  for visits without a connection, and to install
#   favicon-32.png, icon-*.png, icon-*.webp   the page as an app
#   LICENSE.txt, CREDITS.txt                  the licence, and the pictures' credits
#   EMSCRIPTEN-COPYRIGHT.txt                  the copyright and licences of Emscripten's
#                                             runtime and libraries in the core's module
#   arvandel-<version>-source.tar.gz          the project's source (cmake/source-archive.cmake)
# and gzip and Brotli copies beside the text and WebAssembly files, for hosts that serve them.
set(ARVANDEL_VERSION ${VERSION})
set(ARVANDEL_DESCRIPTION ${DESCRIPTION})
# The page's background, which the browser also shows around an installed page as it starts.
set(ARVANDEL_THEME_COLOUR "#3a3631")

# What the page loads carries its content's hash in its name, so that a browser never pairs a
# file of one release with another's, and may keep each for as long as it likes.
file(GLOB stale ${SITE}/arvandel-page-* ${SITE}/arvandel-core-* ${SITE}/arvandel-numbers-*
    ${SITE}/arvandel-setups-* ${SITE}/arvandel-background-* ${SITE}/arvandel-strip-* ${SITE}/favicon-* ${SITE}/icon-*)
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
set(work ${SITE}/site-work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# The parchment as far as the window shows it, and the strip as one repeat of its pattern
# (100 pixels), which the style sheet repeats down the window.
execute_process(
    COMMAND ${CONVERT} -size 600x401+8 -depth 8 bgra:${SOURCE}/assets/background.argb32
        -crop 592x387+0+0 +repage -alpha off -define webp:method=6 -quality 80
        ${work}/background.webp
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${CONVERT} -size 79x550+8 -depth 8 bgra:${SOURCE}/assets/strip.argb32
        -crop 79x100+0+100 +repage -alpha off -define webp:lossless=true
        -define webp:method=6 ${work}/strip.webp
    COMMAND_ERROR_IS_FATAL ANY)
arvandel_hashed_copy(ARVANDEL_BACKGROUND ${work}/background.webp arvandel-background webp)
arvandel_hashed_copy(ARVANDEL_STRIP ${work}/strip.webp arvandel-strip webp)

arvandel_hashed_copy(ARVANDEL_CORE_WASM ${MODULE}/arvandel-core.wasm arvandel-core wasm)
arvandel_hashed_copy(ARVANDEL_CORE_JS ${MODULE}/arvandel-core.js arvandel-core js)
arvandel_hashed_copy(ARVANDEL_NUMBER_FORMAT_JS ${SOURCE}/web/number-format-worker.js
    arvandel-numbers js)
arvandel_hashed_copy(ARVANDEL_SETUPS_JS ${SOURCE}/web/setups.js arvandel-setups js)
configure_file(${SOURCE}/web/page.js ${work}/page.js @ONLY)
arvandel_hashed_copy(ARVANDEL_PAGE_JS ${work}/page.js arvandel-page js)
configure_file(${SOURCE}/web/page.css ${work}/page.css @ONLY)
arvandel_hashed_copy(ARVANDEL_PAGE_CSS ${work}/page.css arvandel-page css)

# The start figures, lists and tables, from the core itself (web/prerender.cpp).
execute_process(COMMAND ${NODE} ${PRERENDER} OUTPUT_FILE ${work}/start.cmake
    COMMAND_ERROR_IS_FATAL ANY)
include(${work}/start.cmake)
configure_file(${SOURCE}/LICENSE ${SITE}/LICENSE.txt COPYONLY)
configure_file(${SOURCE}/assets/CREDITS.md ${SITE}/CREDITS.txt COPYONLY)
set(ARVANDEL_EMSCRIPTEN_LINK "")
file(REMOVE ${SITE}/EMSCRIPTEN-COPYRIGHT.txt)
if(EMSCRIPTEN_LICENCE)
    configure_file(${EMSCRIPTEN_LICENCE} ${SITE}/EMSCRIPTEN-COPYRIGHT.txt COPYONLY)
    set(ARVANDEL_EMSCRIPTEN_LINK
        " ·\n  <a href=\"EMSCRIPTEN-COPYRIGHT.txt\">Licences of the compiled-in libraries</a>")
endif()
if(SOURCE_ARCHIVE)
    set(ARVANDEL_SOURCE_LINK " ·\n  <a href=\"${SOURCE_ARCHIVE}\">Source code</a>")
else()
    set(ARVANDEL_SOURCE_LINK "")
endif()
configure_file(${SOURCE}/web/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/web/arvandel.webmanifest.in ${SITE}/arvandel.webmanifest @ONLY)
configure_file(${SOURCE}/assets/icons/arvandel-32.png ${SITE}/favicon-32.png COPYONLY)
foreach(icon 192 maskable-512)
    configure_file(${SOURCE}/assets/icons/arvandel-${icon}.png ${SITE}/icon-${icon}.png COPYONLY)
endforeach()
# The browser fetches an app icon on the first visit, to know whether the page can be
# installed: the manifest offers WebP copies, a fifth of the PNGs' size.
foreach(icon 192 512)
    execute_process(COMMAND ${CONVERT} ${SOURCE}/assets/icons/arvandel-${icon}.png
        -define webp:method=6 -quality 90 ${SITE}/icon-${icon}.webp COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB pictures RELATIVE ${SOURCE}/assets ${SOURCE}/assets/spells/*.png)
list(SORT pictures)
file(REMOVE_RECURSE ${SITE}/spells)
foreach(picture IN LISTS pictures)
    configure_file(${SOURCE}/assets/${picture} ${SITE}/${picture} COPYONLY)
endforeach()
file(REMOVE_RECURSE ${work})

set(files index.html ${ARVANDEL_PAGE_JS} ${ARVANDEL_PAGE_CSS} ${ARVANDEL_CORE_JS}
    ${ARVANDEL_CORE_WASM} ${ARVANDEL_NUMBER_FORMAT_JS} ${ARVANDEL_SETUPS_JS}
    ${ARVANDEL_BACKGROUND} ${ARVANDEL_STRIP}
    arvandel.webmanifest
    favicon-32.png icon-192.png icon-192.webp icon-512.webp icon-maskable-512.png ${pictures}
    LICENSE.txt CREDITS.txt)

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

# In the zip, though not among what a visitor's browser keeps.
if(EMSCRIPTEN_LICENCE)
    list(APPEND files EMSCRIPTEN-COPYRIGHT.txt)
endif()
if(SOURCE_ARCHIVE)
    list(APPEND files ${SOURCE_ARCHIVE})
endif()

# Compressed copies beside the files that compress, for hosts that serve those when asked for
# gzip or Brotli (Brotli over HTTPS).
if(NOT DEFINED PRECOMPRESS)
    set(PRECOMPRESS ON)
endif()
file(GLOB old_copies ${SITE}/*.gz ${SITE}/*.br)
list(FILTER old_copies EXCLUDE REGEX "\\.tar\\.gz$")
if(old_copies)
    file(REMOVE ${old_copies})
endif()
set(precompressed)
if(PRECOMPRESS)
    find_program(GZIP gzip REQUIRED)
    find_program(BROTLI brotli REQUIRED)
    foreach(file IN LISTS files)
        if(file MATCHES "\\.(html|js|css|wasm|webmanifest|txt)$")
            list(APPEND precompressed ${file})
        endif()
    endforeach()
endif()
foreach(file IN LISTS precompressed)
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
