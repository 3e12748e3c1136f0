/*
 * Exact decimal arithmetic on numbers held as a sign, a string of digits and a scale, worked digit
 * by digit with schoolbook addition, subtraction and long division. Every value is built through
 * the private constructor, which gives it a single normal form, so equality can compare fields and
 * ordering can compare aligned digit strings.
 */
#include "calculation/shown_decimal.h"

#include <algorithm>
#include <utility>

namespace arvandel {

namespace {

// Unsigned whole numbers as ASCII decimal digits, most significant first, without leading
// zeros ("0" for zero). The figures shown have at most some 330 digits, so schoolbook
// arithmetic is plenty.
using Digits = std::string;

Digits stripped(Digits digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == Digits::npos)
        return "0";
    digits.erase(0, first);
    return digits;
}

// With no leading zeros, a longer string is the larger number; strings of equal length compare as
// text.
int compareMagnitudes(const Digits &a, const Digits &b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

Digits added(const Digits &a, const Digits &b) {
    Digits sum;
    int carry = 0;
    // Works from the last digit, and runs one step past the longer input while a carry remains: 99
    // + 1 builds "001", which reverses to "100".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        int digit = carry;
        if (i < a.size())
            digit += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            digit += b[b.size() - 1 - i] - '0';
        sum += static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return stripped(std::move(sum));
}

// a - b, where a >= b.
Digits subtracted(const Digits &a, const Digits &b) {
    Digits difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[a.size() - 1 - i] - '0' - borrow;
        if (i < b.size())
            digit -= b[b.size() - 1 - i] - '0';
        // A negative column borrows ten from the next one: in 10 - 1 the last column gives -1 + 10
        // = 9, which makes "90", reversed and stripped to "9".
        borrow = digit < 0 ? 1 : 0;
        difference += static_cast<char>('0' + digit + 10 * borrow);
    }
    std::reverse(difference.begin(), difference.end());
    return stripped(std::move(difference));
}

Digits timesTenTo(const Digits &digits, int exponent) {
    // Zero stays "0", so the result never gains leading zeros.
    if (digits == "0" || exponent <= 0)
        return digits;
    return digits + Digits(static_cast<std::size_t>(exponent), '0');
}

// The whole quotient, cut, and the remainder of a / b, where b is not zero.
std::pair<Digits, Digits> divided(const Digits &a, const Digits &b) {
    Digits quotient;
    Digits remainder = "0";
    for (const char digit : a) {
        remainder += digit;
        remainder = stripped(std::move(remainder));
        char times = '0';
        // Each digit needs at most nine subtractions, because the remainder was below the divisor
        // before this digit was brought down: 75 / 20 gives 0, then 3, leaving 15.
        while (compareMagnitudes(remainder, b) >= 0) {
            remainder = subtracted(remainder, b);
            ++times;
        }
        quotient += times;
    }
    return {stripped(std::move(quotient)), remainder};
}

} // namespace

ShownDecimal::ShownDecimal(std::uint64_t whole) : ShownDecimal(false, std::to_string(whole), 0) {}

ShownDecimal::ShownDecimal(bool negative, std::string digits, int scale)
    : negative(negative), digits(stripped(std::move(digits))), scale(scale) {
    // A negative scale stands for trailing zeros: digits "12" at scale -3 become "12000" at scale
    // 0.
    if (this->scale < 0) {
        this->digits = timesTenTo(this->digits, -this->scale);
        this->scale = 0;
    }
    // Trailing fraction zeros are moved into the scale, so "150" at scale 2 becomes "15" at scale
    // 1, and zero always becomes positive at scale 0.
    while (this->scale > 0 && this->digits.size() > 1 && this->digits.back() == '0') {
        this->digits.pop_back();
        --this->scale;
    }
    if (this->digits == "0") {
        this->negative = false;
        this->scale = 0;
    }
}

std::optional<ShownDecimal> ShownDecimal::read(std::string_view text,
                                               const NumberConvention &convention) {
    const std::optional<std::string> plain = ConvertNumberText(text, convention, plainConvention);
    if (!plain)
        return std::nullopt;
    std::string_view rest = *plain;
    const bool minus = rest.starts_with('-');
    if (minus)
        rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    if (point == std::string_view::npos)
        return ShownDecimal(minus, std::string(rest), 0);
    const std::string_view fraction = rest.substr(point + 1);
    // "-12.50" gives digits "1250" at scale 2, which the constructor normalises to "125" at scale
    // 1.
    return ShownDecimal(minus, std::string(rest.substr(0, point)) + std::string(fraction),
                        static_cast<int>(fraction.size()));
}

std::string ShownDecimal::text(const NumberConvention &convention) const {
    std::string text = negative ? convention.minus : std::string();
    const auto fraction = static_cast<std::size_t>(scale);
    if (fraction == 0)
        return text + digits;
    // Zeros are padded on the left so that a digit stands before the separator: "5" at scale 3
    // becomes "0005" and is shown as 0.005.
    const Digits padded =
        digits.size() > fraction ? digits : Digits(fraction + 1 - digits.size(), '0') + digits;
    text += padded.substr(0, padded.size() - fraction);
    text += convention.decimal;
    text += padded.substr(padded.size() - fraction);
    return text;
}

ShownDecimal ShownDecimal::magnitude() const {
    return {false, digits, scale};
}

ShownDecimal ShownDecimal::roundedToDecimals(int decimals) const {
    if (scale <= decimals)
        return *this;
    // Drop the last `dropped` digits, rounding on the first of them.
    const auto dropped = static_cast<std::size_t>(scale - decimals);
    Digits kept = "0";
    bool up = false;
    // When more digits are dropped than exist, the value stays 0. When exactly all are dropped,
    // kept is empty and reads as 0 unless it rounds up to 1.
    if (dropped <= digits.size()) {
        kept = digits.substr(0, digits.size() - dropped);
        // Rounding works on the magnitude, so halves go away from zero: 1.25 to one decimal keeps
        // "12", sees 5 and gives 1.3; -1.25 gives -1.3.
        up = digits[digits.size() - dropped] >= '5';
    }
    if (up)
        kept = added(kept, "1");
    return {negative, kept, decimals};
}

ShownDecimal ShownDecimal::roundedToSignificant(int significant) const {
    const int wholeDigits = static_cast<int>(digits.size()) - scale;
    // Negative decimals round to the left of the point: 12345 to two significant digits gives
    // decimals -3 and keeps "12" at scale -3, that is 12000.
    return roundedToDecimals(significant - wholeDigits);
}

ShownDecimal ShownDecimal::timesPowerOfTen(int exponent) const {
    return {negative, digits, scale - exponent};
}

std::optional<ShownDecimal> ShownDecimal::dividedBy(const ShownDecimal &divisor,
                                                    int decimals) const {
    if (divisor.isZero())
        return std::nullopt;
    // |a / b| × 10^decimals = (da × 10^(sb + decimals)) / (db × 10^sa), rounded half away
    // from zero as floor((2n + d) / 2d).
    const Digits numerator = timesTenTo(digits, divisor.scale + decimals);
    const Digits denominator = timesTenTo(divisor.digits, scale);
    const Digits twice = added(denominator, denominator);
    // 1 / 3 to 2 decimals gives floor((200 + 3) / 6) = 33, that is 0.33.
    const Digits rounded = divided(added(added(numerator, numerator), denominator), twice).first;
    return ShownDecimal(negative != divisor.negative, rounded, decimals);
}

WholeDivision ShownDecimal::dividedWhole(std::uint64_t divisor) const {
    // Scaling the divisor makes both sides whole numbers, and signs are ignored: 7.5 / 2 divides
    // 75 by 20, giving 3 with remainder 15 at scale 1, that is 1.5.
    const auto [quotient, remainder] = divided(digits, timesTenTo(std::to_string(divisor), scale));
    return {ShownDecimal(false, quotient, 0), ShownDecimal(false, remainder, scale)};
}

ShownDecimal operator+(const ShownDecimal &a, const ShownDecimal &b) {
    // 1.5 + 0.25 adds 150 and 25 at scale 2, giving 1.75.
    const int scale = std::max(a.scale, b.scale);
    const Digits da = timesTenTo(a.digits, scale - a.scale);
    const Digits db = timesTenTo(b.digits, scale - b.scale);
    if (a.negative == b.negative)
        return {a.negative, added(da, db), scale};
    // With differing signs, the smaller magnitude is taken from the larger and the larger one's
    // sign is kept.
    if (compareMagnitudes(da, db) >= 0)
        return {a.negative, subtracted(da, db), scale};
    return {b.negative, subtracted(db, da), scale};
}

ShownDecimal operator-(const ShownDecimal &a, const ShownDecimal &b) {
    return a + ShownDecimal(!b.negative, b.digits, b.scale);
}

std::strong_ordering operator<=>(const ShownDecimal &a, const ShownDecimal &b) {
    if (a.negative != b.negative)
        return a.negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const int scale = std::max(a.scale, b.scale);
    int order = compareMagnitudes(timesTenTo(a.digits, scale - a.scale),
                                  timesTenTo(b.digits, scale - b.scale));
    if (a.negative)
        order = -order;
    return order <=> 0;
}

bool operator==(const ShownDecimal &a, const ShownDecimal &b) {
    return a.negative == b.negative && a.digits == b.digits && a.scale == b.scale;
}

} // namespace arvandel
