# Checks that an install tree holds the program, its manual page, its changelog, its menu
# entry, its metadata and one icon of the right size for every size, all under one
# application id.
#   cmake -DPREFIX=<dir> -DBINDIR=bin -DSHAREDIR=share -DMANDIR=share/man -DAPP_ID=<id>
#         -DICON_SIZES=16;22;... -DVERSION=<project version> -P installed-files.cmake
set(errors)
macro(fail text)
    list(APPEND errors "${text}")
endmacro()

if(NOT EXISTS "${PREFIX}/${BINDIR}/arvandel")
    fail("no ${BINDIR}/arvandel")
endif()
if(NOT EXISTS "${PREFIX}/${MANDIR}/man1/arvandel.1.gz")
    fail("no ${MANDIR}/man1/arvandel.1.gz")
endif()

# A new version needs its own changelog entry, on top.
set(changelog "${SHAREDIR}/doc/arvandel/changelog.gz")
if(EXISTS "${PREFIX}/${changelog}")
    execute_process(COMMAND gzip -dc "${PREFIX}/${changelog}"
        OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "." "\\." version_pattern "${VERSION}")
    if(NOT text MATCHES "^arvandel \\(${version_pattern}\\) ")
        string(REGEX MATCH "^[^;\n]*" first_line "${text}")
        fail("${changelog} begins '${first_line}', not with version ${VERSION}")
    endif()
else()
    fail("no ${changelog}")
endif()

# The width and height of a PNG are the two big-endian words after the IHDR tag.
foreach(size IN LISTS ICON_SIZES)
    set(icon "${SHAREDIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${PREFIX}/${icon}")
        fail("no ${icon}")
        continue()
    endif()
    file(READ "${PREFIX}/${icon}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        fail("${icon} is ${width}x${height}")
    endif()
endforeach()

# The validators check each file alone; that they name each other is checked here.
set(desktop "${PREFIX}/${SHAREDIR}/applications/${APP_ID}.desktop")
if(EXISTS "${desktop}")
    file(STRINGS "${desktop}" icon_lines REGEX "^Icon=")
    if(NOT icon_lines STREQUAL "Icon=${APP_ID}")
        fail("the desktop entry names the icon '${icon_lines}'")
    endif()
    file(STRINGS "${desktop}" exec_lines REGEX "^Exec=")
    if(NOT exec_lines MATCHES "^Exec=arvandel( |$)")
        fail("the desktop entry starts '${exec_lines}'")
    endif()
else()
    fail("no ${SHAREDIR}/applications/${APP_ID}.desktop")
endif()

set(metainfo "${PREFIX}/${SHAREDIR}/metainfo/${APP_ID}.metainfo.xml")
if(EXISTS "${metainfo}")
    file(READ "${metainfo}" text)
    if(NOT text MATCHES "<id>${APP_ID}</id>")
        fail("the metadata has another id")
    endif()
    if(NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
        fail("the metadata launches another desktop entry")
    endif()
    # A new version needs its own release entry.
    if(NOT text MATCHES "<release version=\"${VERSION}\" date=\"[0-9-]+\"")
        fail("the metadata has no release ${VERSION}")
    endif()
else()
    fail("no ${SHAREDIR}/metainfo/${APP_ID}.metainfo.xml")
endif()

if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "The install tree ${PREFIX} is incomplete:\n  ${text}")
endif()
