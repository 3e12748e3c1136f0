# The hardening Debian builds its packages with, for every target of ours: stack protector,
# stack clash protection, control-flow protection (x86), fortified C library calls, a
# position-independent executable, and relocations made read-only and bound at start.
# Included before any target is made. Each flag is taken only where the compiler and linker
# accept it, tried on a small program that is compiled and linked, so a flag that needs a
# run-time library the target lacks is left out. A flag that needs its run-time library at link
# time (MinGW's libssp for the stack protector) is a link requirement of our libraries too
# (ARVANDEL_LINK_REQUIREMENTS), since any program they are linked into needs it. The sanitizer
# build stays as it is.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# A local buffer and a string copy, so that the stack protector and a fortified copy really
# reference their run-time functions when the program is linked.
set(arvandel_hardening_probe [[
#include <cstring>
int main(int argc, char **argv) {
    char buffer[64];
    std::strncpy(buffer, argv[0], sizeof buffer - 1);
    buffer[sizeof buffer - 1] = 0;
    return buffer[argc % 8];
}
]])

# How GCC, Clang and MSVC say that they pass over an option.
set(arvandel_option_refused
    "[Uu]nrecogni[sz]ed .*option|unknown .*(option|argument)|not supported|argument unused|D9002")

# Builds <source> with <flags>; sets <compile_var> and <link_var> to the options that make
# them work: the flags compiled in alone or, where they need a library at link time (MinGW's
# libssp for the stack protector), given to the linker too. Both empty when neither links.
function(arvandel_try_hardening compile_var link_var name source)
    set(CMAKE_REQUIRED_QUIET ON)
    # Definitions reach the compiler only; CMAKE_REQUIRED_FLAGS would reach the linker too.
    set(CMAKE_REQUIRED_DEFINITIONS ${ARGN})
    set(${compile_var} "" PARENT_SCOPE)
    set(${link_var} "" PARENT_SCOPE)
    check_cxx_source_compiles("${source}" ARVANDEL_HARDENING_${name}
        FAIL_REGEX "${arvandel_option_refused}")
    if(ARVANDEL_HARDENING_${name})
        set(${compile_var} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(CMAKE_REQUIRED_LINK_OPTIONS ${ARGN})
    check_cxx_source_compiles("${source}" ARVANDEL_HARDENING_${name}_LINKED
        FAIL_REGEX "${arvandel_option_refused}")
    if(ARVANDEL_HARDENING_${name}_LINKED)
        set(${compile_var} ${ARGN} PARENT_SCOPE)
        set(${link_var} ${ARGN} PARENT_SCOPE)
    endif()
endfunction()

if(NOT ARVANDEL_SANITIZE)
    set(arvandel_hardened)
    set(arvandel_compile_options)
    set(arvandel_link_options)

    # Position-independent code, which Qt asks of everything linked to it, and a program
    # linked as a PIE, so that it loads at a random address.
    if(NOT WIN32)
        set(CMAKE_POSITION_INDEPENDENT_CODE ON)
        check_pie_supported(LANGUAGES CXX OUTPUT_VARIABLE arvandel_pie_output)
        if(CMAKE_CXX_LINK_PIE_SUPPORTED)
            list(APPEND arvandel_hardened "PIE")
        endif()
    endif()

    set(arvandel_flags stack_protector "-fstack-protector-strong" cf_protection "-fcf-protection")
    # Stack clash probing protects ELF programs; Windows probes its stack by itself.
    if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
        list(APPEND arvandel_flags stack_clash "-fstack-clash-protection")
    endif()
    while(arvandel_flags)
        list(POP_FRONT arvandel_flags name flag)
        arvandel_try_hardening(compile link ${name} "${arvandel_hardening_probe}" ${flag})
        if(compile)
            list(APPEND arvandel_compile_options ${compile})
            list(APPEND arvandel_link_options ${link})
            list(APPEND ARVANDEL_LINK_REQUIREMENTS ${link})
            list(APPEND arvandel_hardened ${flag})
        endif()
    endwhile()

    # Fortified C library calls need optimisation: the optimised configurations only. Level 3
    # (buffer sizes known only at run time too) where the compiler and the C library have it.
    # A target with the property ARVANDEL_NO_FORTIFY set goes without.
    if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
        foreach(level 3 2)
            arvandel_try_hardening(compile link fortify_${level} "#undef _FORTIFY_SOURCE
#define _FORTIFY_SOURCE ${level}
#include <cstring>
#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < ${level}
#error the C library does not fortify at level ${level}
#endif
${arvandel_hardening_probe}" -O2)
            if(compile)
                set(arvandel_fortified "$<AND:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,\
$<NOT:$<BOOL:$<TARGET_PROPERTY:ARVANDEL_NO_FORTIFY>>>>")
                list(APPEND arvandel_compile_options "$<${arvandel_fortified}:-U_FORTIFY_SOURCE>"
                    "$<${arvandel_fortified}:-D_FORTIFY_SOURCE=${level}>")
                list(APPEND arvandel_hardened "_FORTIFY_SOURCE=${level}")
                break()
            endif()
        endforeach()

        set(CMAKE_REQUIRED_QUIET ON)
        check_linker_flag(CXX "LINKER:-z,relro,-z,now" ARVANDEL_HARDENING_RELRO_NOW)
        unset(CMAKE_REQUIRED_QUIET)
        if(ARVANDEL_HARDENING_RELRO_NOW)
            list(APPEND arvandel_link_options "LINKER:-z,relro,-z,now")
            list(APPEND arvandel_hardened "relro" "now")
        endif()
    endif()

    add_compile_options(${arvandel_compile_options})
    add_link_options(${arvandel_link_options})
    list(JOIN arvandel_hardened ", " arvandel_hardened)
    message(STATUS "Hardening: ${arvandel_hardened}")
endif()

# The linker can name, as warnings in the build's output, each object it links into the program
# without the mark for control-flow protection (x86); scripts/ci-package reads them. The
# program's own link options, for CMakeLists.txt to give it once it is made.
option(ARVANDEL_CET_REPORT
    "Have the linker warn of each object of the program not marked for control-flow protection"
    OFF)
set(ARVANDEL_PROGRAM_LINK_OPTIONS)
if(ARVANDEL_CET_REPORT)
    list(APPEND ARVANDEL_PROGRAM_LINK_OPTIONS "LINKER:-z,cet-report=warning")
endif()
