# AddressSanitizer and UndefinedBehaviorSanitizer for every target of ours:
#   cmake --preset sanitize       (or -DARVANDEL_SANITIZE=ON)
# Included before any target is made, so the flags reach the libraries, the program, the
# tests, the stress test and the benchmarks alike. Qt itself stays uninstrumented.
option(ARVANDEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ARVANDEL_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "ARVANDEL_SANITIZE needs GCC or Clang")
    endif()
    set(ARVANDEL_SANITIZER_FLAGS
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${ARVANDEL_SANITIZER_FLAGS})
    add_link_options(${ARVANDEL_SANITIZER_FLAGS})
    # A program that links our instrumented libraries needs the sanitizer runtimes as well,
    # also when it belongs to a project that pulls the checkout in.
    list(APPEND ARVANDEL_LINK_REQUIREMENTS ${ARVANDEL_SANITIZER_FLAGS})
    message(STATUS "Sanitizers: address, undefined")
endif()
