# Compiles the generated Windows resource script with MinGW's windres, reads the result back,
# and checks that the version record says VERSION ("1.00") in text and 1,0,0,0 in numbers.
#   cmake -DRC=<build>/arvandel.rc -DWORK_DIR=<dir> -DVERSION=<project version>
#         -P windows-version.cmake
find_program(windres NAMES x86_64-w64-mingw32-windres windres NO_CACHE)
find_program(cpp NAMES cpp NO_CACHE)
if(NOT windres OR NOT cpp)
    message("SKIPPED: x86_64-w64-mingw32-windres or cpp is not installed")
    return()
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(res "${WORK_DIR}/arvandel.res")
file(REMOVE "${res}")
# MinGW's own gcc is the usual preprocessor; the host's serves as well, since the script
# includes no Windows header.
execute_process(COMMAND "${windres}" --preprocessor=${cpp} -i "${RC}" -O res -o "${res}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${windres}" -i "${res}" -O rc
    OUTPUT_VARIABLE decompiled COMMAND_ERROR_IS_FATAL ANY)
message("${decompiled}")

# "1.00" in numbers is 1,0,0,0: each part of the version read as a number, padded to four.
string(REPLACE "." ";" parts "${VERSION}")
set(numbers)
foreach(i RANGE 3)
    list(LENGTH parts count)
    if(i LESS count)
        list(GET parts ${i} part)
        math(EXPR part "${part}")
    else()
        set(part 0)
    endif()
    list(APPEND numbers ${part})
endforeach()
list(JOIN numbers ",[ \t]*" numeric)
list(JOIN numbers "," numbers)
string(REPLACE "." "\\." text "${VERSION}")

set(errors)
foreach(key FILEVERSION PRODUCTVERSION)
    if(NOT decompiled MATCHES "\n[ \t]*${key}[ \t]+${numeric}[ \t]*\n")
        list(APPEND errors "${key} is not ${numbers}")
    endif()
endforeach()
foreach(key FileVersion ProductVersion)
    if(NOT decompiled MATCHES "VALUE \"${key}\", \"${text}\"\n")
        list(APPEND errors "${key} is not \"${VERSION}\"")
    endif()
endforeach()
if(errors)
    list(JOIN errors "; " text)
    message(FATAL_ERROR "The Windows version record is wrong: ${text}")
endif()
