// The core's tests. The C library runs under the locale the environment names (LC_ALL), as a
// program does once it has set its locale: no number text may depend on it.

#define DOCTEST_CONFIG_IMPLEMENT
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <doctest/doctest.h>

int main(int argc, char **argv) {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        const char *named = std::getenv("LC_ALL");
        // A test that silently ran under another locale would prove nothing.
        std::fprintf(stderr, "The C library has no locale %s (LOCPATH %s).\n",
                     named != nullptr ? named : "(unnamed)",
                     std::getenv("LOCPATH") != nullptr ? std::getenv("LOCPATH") : "unset");
        return EXIT_FAILURE;
    }
    std::printf("C library locale: %s, decimal point \"%s\"\n", std::setlocale(LC_ALL, nullptr),
                std::localeconv()->decimal_point);
    return doctest::Context(argc, argv).run();
}
