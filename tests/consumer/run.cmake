# Configures, builds and runs the consumer project: cmake -DSOURCE=... -DBINARY=...
# -DCHECKOUT=... -DGENERATOR=... -P run.cmake
foreach(step configure build run)
    if(step STREQUAL configure)
        set(command ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
            -DARVANDEL_CHECKOUT=${CHECKOUT} -DCMAKE_BUILD_TYPE=Release)
    elseif(step STREQUAL build)
        set(command ${CMAKE_COMMAND} --build ${BINARY})
    else()
        set(command ${BINARY}/consumer)
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "consumer ${step} failed:\n${output}")
    endif()
endforeach()
message(STATUS "${output}")
