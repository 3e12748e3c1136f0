# AddressSanitizer and UndefinedBehaviorSanitizer for every target of ours:
#   cmake -S . -B build-sanitize -DARVANDEL_SANITIZE=ON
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
    # A project that pulls the checkout in links our instrumented libraries into targets of
    # its own, which need the sanitizer runtimes as well.
    if(NOT PROJECT_IS_TOP_LEVEL)
        # Deferred to the end of our directory, once the libraries exist.
        cmake_language(DEFER CALL
            target_link_options arvandel_core INTERFACE ${ARVANDEL_SANITIZER_FLAGS})
    endif()
    message(STATUS "Sanitizers: address, undefined")
endif()
