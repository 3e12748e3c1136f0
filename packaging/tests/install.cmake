# Installs the build tree into PREFIX, emptied first so that a file left over from an earlier
# run cannot stand in for one that is no longer installed.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<dir> [-DCONFIG=<config>] -P install.cmake
file(REMOVE_RECURSE "${PREFIX}")
set(config_args)
if(CONFIG)
    set(config_args --config "${CONFIG}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
    COMMAND_ERROR_IS_FATAL ANY)
