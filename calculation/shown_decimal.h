#pragma once

#include "calculation/number_text.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arvandel {

// A number exactly as its text shows it: the decimal digits a FormatNumber text holds, never
// the double behind them. What the user compares and divides in their head is the shown text,
// so sums, differences and quotients of shown figures are computed on these digits, exactly.
struct WholeDivision;

class ShownDecimal {
public:
    // Zero.
    ShownDecimal() = default;
    // A whole number.
    explicit ShownDecimal(std::uint64_t whole);

    // Reads a text ParseNumber accepts under the convention; std::nullopt for any other.
    static std::optional<ShownDecimal> read(std::string_view text,
                                            const NumberConvention &convention);

    // The exact value in plain positional notation, as FormatNumber writes its texts: trailing
    // fraction zeros and a bare separator dropped, "0" before the separator below 1, the
    // convention's minus sign, never "-0".
    [[nodiscard]] std::string text(const NumberConvention &convention) const;

    [[nodiscard]] bool isZero() const { return digits == "0"; }
    [[nodiscard]] bool isNegative() const { return negative; }
    [[nodiscard]] ShownDecimal magnitude() const;

    // Rounded half away from zero to this many significant digits, or to this many decimals.
    [[nodiscard]] ShownDecimal roundedToSignificant(int significant) const;
    [[nodiscard]] ShownDecimal roundedToDecimals(int decimals) const;

    // This number divided by another that is not zero, rounded half away from zero to the
    // given decimals; std::nullopt when dividing by zero.
    [[nodiscard]] std::optional<ShownDecimal> dividedBy(const ShownDecimal &divisor,
                                                        int decimals) const;

    // For a number >= 0 and a whole divisor >= 1: the whole quotient, cut, and what is left
    // over (0 <= remainder < divisor).
    [[nodiscard]] WholeDivision dividedWhole(std::uint64_t divisor) const;

    // This number × 10^exponent, exactly (× 100 for a percentage).
    [[nodiscard]] ShownDecimal timesPowerOfTen(int exponent) const;

    friend ShownDecimal operator+(const ShownDecimal &a, const ShownDecimal &b);
    friend ShownDecimal operator-(const ShownDecimal &a, const ShownDecimal &b);
    friend std::strong_ordering operator<=>(const ShownDecimal &a, const ShownDecimal &b);
    friend bool operator==(const ShownDecimal &a, const ShownDecimal &b);

private:
    ShownDecimal(bool negative, std::string digits, int scale);

    // value = (negative ? -1 : 1) × digits × 10^-scale; digits without leading zeros ("0" for
    // zero, which is never negative) and without trailing fraction zeros.
    bool negative = false;
    std::string digits = "0";
    int scale = 0;
};

struct WholeDivision {
    ShownDecimal quotient;
    ShownDecimal remainder;
};

} // namespace arvandel
