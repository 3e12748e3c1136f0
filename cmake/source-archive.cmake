# The project's source as committed, which the releases that link Qt statically carry so that
# their users can relink them with another Qt: arvandel-<version>-source.tar.gz, the commit
# checked out (git archive of HEAD) under one top folder, arvandel-<version>/.
#
# include()d by the project, built on its own: adds arvandel_source_archive, a target built
# with everything that makes the file in the build folder, and sets ARVANDEL_SOURCE_ARCHIVE to
# its name (a project that pulls this one in gets neither). A source tree that is no git
# checkout (one unpacked from such a file, say) builds without it: ARVANDEL_SOURCE_ARCHIVE is
# empty then, and a warning says so.
#
#   cmake -DSOURCE=<checkout> -DARCHIVE=<file> -DTOP=<top folder> -P source-archive.cmake
# makes the file, rewriting it only when its content changes.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    find_program(GIT git REQUIRED)
    execute_process(
        COMMAND ${GIT} -C ${SOURCE} archive --format=tar.gz --prefix=${TOP}/ -o ${ARCHIVE}.new
            HEAD
        COMMAND_ERROR_IS_FATAL ANY)
    file(COPY_FILE ${ARCHIVE}.new ${ARCHIVE} ONLY_IF_DIFFERENT)
    file(REMOVE ${ARCHIVE}.new)
    return()
endif()

include_guard(GLOBAL)
set(ARVANDEL_SOURCE_ARCHIVE)
# Releases are made by the project's own build, not by one that pulls it in.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()
find_package(Git QUIET)
if(Git_FOUND)
    # The checkout must be this tree itself, not one it was unpacked into.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
        OUTPUT_VARIABLE arvandel_git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" arvandel_source_dir)
endif()
if(Git_FOUND AND arvandel_git_top STREQUAL arvandel_source_dir)
    set(ARVANDEL_SOURCE_ARCHIVE arvandel-${PROJECT_VERSION}-source.tar.gz)
    add_custom_target(arvandel_source_archive ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DARCHIVE=${PROJECT_BINARY_DIR}/${ARVANDEL_SOURCE_ARCHIVE}
            -DTOP=arvandel-${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_FILE}
        COMMENT "Archiving the committed source as ${ARVANDEL_SOURCE_ARCHIVE}"
        VERBATIM)
else()
    message(WARNING "${PROJECT_SOURCE_DIR} is no git checkout: the release archive will lack "
                    "the project's source (arvandel-${PROJECT_VERSION}-source.tar.gz), which "
                    "its QT-NOTICE.txt names. Build releases from a git checkout.")
endif()
