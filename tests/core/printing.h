#pragma once

#include <array>
#include <charconv>
#include <doctest/doctest.h>
#include <optional>
#include <type_traits>

// An optional as a failed check prints it: its value (a double to the last bit), or "nullopt".
namespace doctest {
template <typename T> struct StringMaker<std::optional<T>> {
    static String convert(const std::optional<T> &value) {
        if (!value)
            return "nullopt";
        if constexpr (std::is_floating_point_v<T>) {
            std::array<char, 32> text{};
            // Shortest text that reads back to the value, whatever the C library's locale.
            *std::to_chars(text.data(), text.data() + text.size() - 1, double(*value)).ptr = '\0';
            return text.data();
        } else {
            return StringMaker<T>::convert(*value);
        }
    }
};
} // namespace doctest
