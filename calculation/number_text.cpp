#include "calculation/number_text.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace arvandel {

namespace {

// A value's 15 significant digits as printf rounds them: "-1.23450000000000e+02" gives
// digits "123450000000000", exponent 2, negative. The C library writes its own locale's decimal
// point between the digits; only the digits and the exponent are kept, so the locale the
// process runs under (Qt sets LC_NUMERIC from the environment) changes nothing here.
struct SignificantDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

SignificantDigits significantDigits(double value) {
    std::array<char, 64> printed{};
    std::snprintf(printed.data(), printed.size(), "%.14e", value);
    SignificantDigits result;
    const char *c = printed.data();
    if (*c == '-') {
        result.negative = true;
        ++c;
    }
    for (; *c != '\0' && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9')
            result.digits += *c;
    }
    if (*c == 'e')
        result.exponent = static_cast<int>(std::strtol(c + 1, nullptr, 10));
    return result;
}

// The largest 15-digit value there is, 1.79769313486231e308: the few doubles above
// 1.797693134862315e308 would round up out of the double range, and keep this instead.
constexpr std::string_view largestDigits = "179769313486231";
constexpr int largestExponent = 308;

// The value of a number in plain form ("-12.5": ASCII digits, "." and "-"); std::nullopt where
// it is not finite, or where it has a digit other than 0 but is too small to be anything but 0.
std::optional<double> plainValue(std::string plain) {
    // strtod reads the decimal point of the C library's current locale; hand it that one.
    if (const std::size_t point = plain.find('.'); point != std::string::npos)
        plain.replace(point, 1, std::localeconv()->decimal_point);
    char *end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    if (value == 0.0 && plain.find_first_of("123456789") != std::string::npos)
        return std::nullopt;
    return value;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Length of the run of ASCII digits starting at `from`.
std::size_t digitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - from;
}

// The text in plain form ("-12.5") when it has the accepted shape under `convention`.
std::optional<std::string> toPlain(std::string_view text, const NumberConvention &convention) {
    std::string plain;
    std::size_t pos = 0;
    if (startsWith(text, convention.minus))
        pos = convention.minus.size();
    else if (startsWith(text, "-"))
        pos = 1;
    if (pos > 0)
        plain += '-';

    const std::size_t whole = digitRun(text, pos);
    if (whole == 0)
        return std::nullopt;
    plain += text.substr(pos, whole);
    pos += whole;
    if (pos == text.size())
        return plain;

    if (!startsWith(text.substr(pos), convention.decimal))
        return std::nullopt;
    pos += convention.decimal.size();
    const std::size_t fraction = digitRun(text, pos);
    if (fraction == 0 || pos + fraction != text.size())
        return std::nullopt;
    plain += '.';
    plain += text.substr(pos);
    return plain;
}

// A text in plain form with the convention's minus sign and decimal separator.
std::string withConventionSigns(std::string_view plain, const NumberConvention &convention) {
    std::string text;
    if (startsWith(plain, "-")) {
        text += convention.minus;
        plain.remove_prefix(1);
    }
    const std::size_t point = plain.find('.');
    text += plain.substr(0, point);
    if (point != std::string_view::npos) {
        text += convention.decimal;
        text += plain.substr(point + 1);
    }
    return text;
}

} // namespace

std::string FormatNumber(double value, const NumberConvention &convention) {
    if (!std::isfinite(value))
        return {};
    SignificantDigits rounded = significantDigits(value);
    if (rounded.exponent > largestExponent ||
        (rounded.exponent == largestExponent && rounded.digits > largestDigits)) {
        rounded.digits = largestDigits;
        rounded.exponent = largestExponent;
    }
    // The shortest text that reads back to the rounded value: any 15-digit decimal reads back
    // from its double unchanged, so these are its digits without the trailing zeros.
    const std::size_t last = rounded.digits.find_last_not_of('0');
    if (last == std::string::npos)
        return "0"; // no "-0"
    const std::string_view digits = std::string_view(rounded.digits).substr(0, last + 1);
    const auto count = static_cast<int>(digits.size());
    const int exponent = rounded.exponent;

    std::string plain = rounded.negative ? "-" : "";
    if (exponent >= count - 1) {
        plain += digits;
        plain.append(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        plain += digits.substr(0, wholeDigits);
        plain += '.';
        plain += digits.substr(wholeDigits);
    } else {
        plain += "0.";
        plain.append(static_cast<std::size_t>(-exponent - 1), '0');
        plain += digits;
    }
    return withConventionSigns(plain, convention);
}

std::optional<double> ParseNumber(std::string_view text, const NumberConvention &convention) {
    const std::optional<std::string> plain = toPlain(text, convention);
    if (!plain)
        return std::nullopt;
    return plainValue(*plain);
}

bool IsNumber(std::string_view text, const NumberConvention &convention) {
    return ParseNumber(text, convention).has_value();
}

std::optional<std::string> ConvertNumberText(std::string_view text, const NumberConvention &from,
                                             const NumberConvention &to) {
    const std::optional<std::string> plain = toPlain(text, from);
    if (!plain || !plainValue(*plain))
        return std::nullopt;
    return withConventionSigns(*plain, to);
}

} // namespace arvandel
