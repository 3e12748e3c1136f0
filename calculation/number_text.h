#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arvandel {

// How numbers are written where the user reads them: the decimal separator and the minus sign,
// each a UTF-8 string (some conventions write the minus as U+2212). The window takes them from
// the user's locale, the web page from the browser's language.
struct NumberConvention {
    std::string decimal = ".";
    std::string minus = "-";

    friend bool operator==(const NumberConvention &, const NumberConvention &) = default;
};

// "." and "-": the convention of links and of every text the program keeps for itself.
// Initialised at start-up where the standard library's strings are not constexpr (libc++ of the
// page's Emscripten); no other static initialiser reads it.
// NOLINTNEXTLINE(bugprone-dynamic-static-initializers)
inline const NumberConvention plainConvention{};

// The only rules by which numbers become text and text becomes numbers. None of them depends
// on the C library's locale.

// The value rounded to 15 significant digits in plain positional notation (never an
// exponent), trailing fraction zeros and a bare separator dropped, "0" before the separator
// below 1, the convention's minus sign, no digit grouping. A non-finite value gives empty text.
std::string FormatNumber(double value, const NumberConvention &convention);

// Reads a number written as FormatNumber writes it, and nothing else:
//   an optional minus sign (the convention's, or "-"), one or more ASCII digits, and optionally
//   the convention's decimal separator followed by one or more digits.
// Rejected: empty text, blanks, a plus sign, digit-group separators, exponents, "5." and
// ".5", the other convention's decimal separator, any other character, and anything whose
// value is not finite. Every FormatNumber text reads back to the value it was made from.
std::optional<double> ParseNumber(std::string_view text, const NumberConvention &convention);

// Whether ParseNumber accepts the text.
bool IsNumber(std::string_view text, const NumberConvention &convention);

// A text ParseNumber accepts under `from`, rewritten for `to`: only the minus sign and the
// decimal separator change, so that ParseNumber reads it under `to` as exactly the same double
// (a negative zero and digits beyond the fifteenth included). std::nullopt for a text that
// ParseNumber rejects under `from`.
std::optional<std::string> ConvertNumberText(std::string_view text, const NumberConvention &from,
                                             const NumberConvention &to);

} // namespace arvandel
