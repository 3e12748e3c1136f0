// libFuzzer target over the number text rules and the modifier rules built on them.
//
// The input bytes are one text, as it may come from a field or a link: any bytes, so that NUL,
// broken UTF-8, non-ASCII digits and minus signs reach the parser. The text goes through
// ParseNumber, IsNumber, AcceptedLevel, PercentBonus, SkillBonus and ConvertNumberText (into every
// other convention) under each of a few conventions: a decimal point, a decimal comma, a comma
// with the minus sign U+2212, and a decimal separator of two bytes. The first eight bytes also
// give a double, which goes through FormatNumber and back, as does every value the text parsed
// to. All of it runs under the C library's "C" locale and under a German one (a decimal
// comma), and must come out the same, byte for byte. A broken property prints what broke and
// aborts.

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"
#include "tests/core/conventions.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <sanitizer/lsan_interface.h>
#include <string>
#include <string_view>

namespace {

using arvandel::ConvertNumberText;
using arvandel::FormatNumber;
using arvandel::IsNumber;
using arvandel::NumberConvention;
using arvandel::ParseNumber;

// U+066B, the Arabic decimal separator: two bytes, and no ASCII among them.
const NumberConvention arabicSeparator{"\xD9\xAB", "-"};
const std::array<const NumberConvention *, 4> conventions{
    &arvandel::test::english, &arvandel::test::german, &arvandel::test::commaAndMinusSign,
    &arabicSeparator};

// The text with every byte outside printable ASCII spelled as \xXX, for the report.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
        }
    }
    return out;
}

// The name of the C library's locale the rules run under now, for the report.
const char *runningUnder = "C";

[[noreturn]] void fail(const char *property, std::string_view text,
                       const NumberConvention &convention, double value = 0.0) {
    std::fprintf(stderr,
                 "Broken: %s\n  text \"%s\", convention \"%s\" \"%s\", C library locale %s, "
                 "value %a\n",
                 property, escaped(text).c_str(), escaped(convention.decimal).c_str(),
                 escaped(convention.minus).c_str(), runningUnder, value);
    std::abort();
}

// The value rounded to 15 significant digits, worked out apart from FormatNumber's own way
// (std::to_chars and std::from_chars rather than printf and strtod). The few doubles above the
// largest 15-digit value in range would round up past it, and keep that value.
double roundedTo15Digits(double value) {
    std::array<char, 40> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::scientific, 14);
    double rounded = 0.0;
    const auto read = std::from_chars(digits.data(), written.ptr, rounded);
    if (read.ec == std::errc::result_out_of_range)
        return std::copysign(1.79769313486231e308, value);
    return rounded;
}

// Everything the rules said, appended to `record`, so that two runs can be compared.
void note(std::string &record, std::string_view what) {
    record += what;
    record += '\n';
}

void note(std::string &record, const std::optional<double> &value) {
    note(record, value ? std::to_string(std::bit_cast<std::uint64_t>(*value)) : "none");
}

void checkText(std::string_view text, const NumberConvention &convention, std::string &record) {
    const std::optional<double> parsed = ParseNumber(text, convention);
    note(record, parsed);
    if (IsNumber(text, convention) != parsed.has_value())
        fail("IsNumber disagrees with ParseNumber", text, convention);
    if (parsed && !std::isfinite(*parsed))
        fail("ParseNumber gave a value that is not finite", text, convention, *parsed);

    const std::optional<std::int16_t> level = arvandel::AcceptedLevel(text, convention);
    const std::optional<double> percent = arvandel::PercentBonus(text, convention);
    const std::optional<double> skill = arvandel::SkillBonus(text, convention);
    if (!parsed) {
        if (level || percent || skill)
            fail("a rule accepted a text ParseNumber rejects", text, convention);
        return;
    }
    const double v = *parsed;

    if (level.has_value() != (v > 0 && v < 71))
        fail("AcceptedLevel accepts exactly 0 < v < 71", text, convention, v);
    if (level && (*level < 0 || *level > 71 || std::abs(*level - v) > 0.5))
        fail("AcceptedLevel gave a level that is not v rounded", text, convention, *level);

    if (percent.has_value() != (v >= 0 && v < 101))
        fail("PercentBonus accepts exactly 0 <= v < 101", text, convention, v);
    if (percent && !(*percent >= 0 && *percent < 1.01 && *percent == v / 100))
        fail("PercentBonus gave a term other than v / 100", text, convention, *percent);

    if (!skill || *skill != (v * 20) / 100)
        fail("SkillBonus gave a term other than (v * 20) / 100", text, convention, v);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits between the first and the last non-zero digit: the significant ones of a plain text.
std::size_t significantDigits(std::string_view text) {
    const std::size_t first = text.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = first; i <= text.find_last_of("123456789"); ++i)
        count += isDigit(text[i]) ? 1 : 0;
    return count;
}

void checkFormat(double value, const NumberConvention &convention, std::string &record) {
    const std::string text = FormatNumber(value, convention);
    note(record, text);
    if (!std::isfinite(value)) {
        if (!text.empty())
            fail("FormatNumber wrote a value that is not finite", text, convention, value);
        return;
    }
    // The convention's minus sign, digits, and the separator with digits after it: no
    // exponent, no grouping, no blank, no leading or trailing zero, no "-0".
    std::string_view rest = text;
    const bool negative = rest.starts_with(convention.minus);
    if (negative)
        rest.remove_prefix(convention.minus.size());
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::size_t separator = rest.find(convention.decimal);
    const std::string_view whole = rest.substr(0, separator);
    bool shaped = allDigits(whole) && (whole.size() == 1 || whole.front() != '0');
    if (separator != std::string_view::npos) {
        const std::string_view fraction = rest.substr(separator + convention.decimal.size());
        shaped = shaped && allDigits(fraction) && fraction.back() != '0';
    }
    if (negative && rest.find_first_of("123456789") == std::string_view::npos)
        shaped = false;
    if (!shaped)
        fail("FormatNumber wrote another shape than digits[separator digits]", text, convention,
             value);
    if (significantDigits(text) > 15)
        fail("FormatNumber wrote more than 15 significant digits", text, convention, value);
    const std::optional<double> back = ParseNumber(text, convention);
    if (!back || *back != roundedTo15Digits(value))
        fail("FormatNumber text does not read back to the rounded value", text, convention, value);
}

// A text converted to another convention reads there as the very same double, the sign of a
// zero included; or it is rejected in both.
void checkConversion(std::string_view text, const NumberConvention &from,
                     const NumberConvention &to, std::string &record) {
    const std::optional<double> parsed = ParseNumber(text, from);
    const std::optional<std::string> converted = ConvertNumberText(text, from, to);
    note(record, converted.value_or("none"));
    if (converted.has_value() != parsed.has_value())
        fail("ConvertNumberText disagrees with ParseNumber", text, from);
    if (!converted)
        return;
    const std::optional<double> back = ParseNumber(*converted, to);
    if (!back || *back != *parsed || std::signbit(*back) != std::signbit(*parsed))
        fail("a converted text reads as another double", *converted, to, *parsed);
}

// Every rule on the input, under the C library's current locale; what they said.
std::string checkAll(std::string_view text, const std::optional<double> &raw) {
    std::string record;
    for (const NumberConvention *convention : conventions) {
        checkText(text, *convention, record);
        for (const NumberConvention *to : conventions)
            checkConversion(text, *convention, *to, record);
        if (const std::optional<double> parsed = ParseNumber(text, *convention))
            checkFormat(*parsed, *convention, record);
        if (raw)
            checkFormat(*raw, *convention, record);
    }
    return record;
}

// The C library's locales the rules run under: "C", and German where the machine has it.
locale_t cLocale = nullptr;
locale_t germanLocale = nullptr;
const char *germanName = nullptr;

void runUnder(locale_t locale, const char *name) {
    uselocale(locale);
    runningUnder = name;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/) {
    // The folder where the build made the German locale, where it had to.
    if (std::getenv("LOCPATH") == nullptr && *ARVANDEL_LOCALE_PATH != '\0')
        setenv("LOCPATH", ARVANDEL_LOCALE_PATH, 0);
    // Locales live as long as the process; one found through LOCPATH keeps the path the C
    // library read, where the leak checker does not see it.
    const __lsan::ScopedDisabler localesForTheWholeRun;
    cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        germanLocale = newlocale(LC_ALL_MASK, name, nullptr);
        if (germanLocale != nullptr) {
            germanName = name;
            break;
        }
    }
    if (germanLocale == nullptr)
        std::fprintf(stderr, "fuzz_number_text: WARNING: the C library has no German locale "
                             "(de_DE.UTF-8): fuzzing under \"C\" alone\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::optional<double> raw;
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        raw = value;
    }

    runUnder(cLocale, "C");
    const std::string underC = checkAll(text, raw);
    if (germanLocale != nullptr) {
        runUnder(germanLocale, germanName);
        const std::string underGerman = checkAll(text, raw);
        if (underGerman != underC)
            fail("the C library's locale changed what a rule said", text, arvandel::test::german);
    }
    return 0;
}
