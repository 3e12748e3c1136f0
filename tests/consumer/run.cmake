# Configures, builds and runs the consumer project:
#   cmake -DSOURCE=... -DBINARY=... -DCHECKOUT=... -DGENERATOR=... -DSETTINGS=... -P run.cmake
# SETTINGS is an initial cache file with the toolchain of the build that runs it. The program
# runs through CTest, which starts it under the toolchain's emulator where there is one.
foreach(step configure build run)
    if(step STREQUAL configure)
        set(command ${CMAKE_COMMAND} -C ${SETTINGS} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
            -DARVANDEL_CHECKOUT=${CHECKOUT} -DCMAKE_BUILD_TYPE=Release)
    elseif(step STREQUAL build)
        set(command ${CMAKE_COMMAND} --build ${BINARY})
    else()
        set(command ${CMAKE_CTEST_COMMAND} --test-dir ${BINARY} --verbose)
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "consumer ${step} failed:\n${output}")
    endif()
endforeach()
message(STATUS "${output}")
