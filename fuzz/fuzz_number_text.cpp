// libFuzzer target over the number text rules and the modifier rules built on them.
//
// The input bytes are read as text three ways (UTF-8, Latin-1 and raw UTF-16), so that odd
// characters reach the parser: NUL, lone surrogates, non-ASCII digits, U+2212 and NBSP among
// them. Each text goes through ParseNumber, IsNumber, LevelRule, PercentBonus, SkillBonus and
// ConvertNumberText (into each of the two locales) under the C locale and under German, whose
// separators are the other way round. The first eight bytes also give a double, which goes
// through FormatNumber and back, as does every value a text parsed to. A broken property
// prints what broke and aborts.

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"
#include "fuzz/locales.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using arvandel::ConvertNumberText;
using arvandel::FormatNumber;
using arvandel::IsNumber;
using arvandel::ParseNumber;

// The text with every character outside printable ASCII spelled as \uXXXX, for the report.
QByteArray escaped(const QString &text) {
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += static_cast<char>(c.unicode());
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return out;
}

[[noreturn]] void fail(const char *property, const QString &text, const QLocale &locale,
                       double value = 0.0) {
    std::fprintf(stderr, "Broken: %s\n  text \"%s\", locale %s, value %.17g\n", property,
                 escaped(text).constData(), qPrintable(locale.name()), value);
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

void checkText(const QString &text, const QLocale &locale) {
    const std::optional<double> parsed = ParseNumber(text, locale);
    if (IsNumber(text, locale) != parsed.has_value())
        fail("IsNumber disagrees with ParseNumber", text, locale);
    if (parsed && !std::isfinite(*parsed))
        fail("ParseNumber gave a value that is not finite", text, locale, *parsed);

    const std::optional<qint16> level = arvandel::LevelRule(text, locale);
    const std::optional<double> percent = arvandel::PercentBonus(text, locale);
    const std::optional<double> skill = arvandel::SkillBonus(text, locale);
    if (!parsed) {
        if (level || percent || skill)
            fail("a rule accepted a text ParseNumber rejects", text, locale);
        return;
    }
    const double v = *parsed;

    if (level.has_value() != (v > 0 && v < 71))
        fail("LevelRule accepts exactly 0 < v < 71", text, locale, v);
    if (level && (*level < 0 || *level > 71 || std::abs(*level - v) > 0.5))
        fail("LevelRule gave a level that is not v rounded", text, locale, *level);

    if (percent.has_value() != (v >= 0 && v < 101))
        fail("PercentBonus accepts exactly 0 <= v < 101", text, locale, v);
    if (percent && !(*percent >= 0 && *percent < 1.01 && *percent == v / 100))
        fail("PercentBonus gave a term other than v / 100", text, locale, *percent);

    if (!skill || *skill != (v * 20) / 100)
        fail("SkillBonus gave a term other than (v * 20) / 100", text, locale, v);
}

// Digits between the first and the last non-zero digit: the significant ones of a plain text.
qsizetype significantDigits(const QString &text) {
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype count = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        if (c != u'0') {
            if (first < 0)
                first = count;
            last = count;
        }
        ++count;
    }
    return first < 0 ? 0 : last - first + 1;
}

void checkFormat(double value, const QLocale &locale) {
    if (!std::isfinite(value))
        return;
    const QString text = FormatNumber(value, locale);
    if (text.contains(u'e', Qt::CaseInsensitive))
        fail("FormatNumber wrote an exponent", text, locale, value);
    if (text.contains(locale.groupSeparator()))
        fail("FormatNumber grouped digits", text, locale, value);
    for (const QChar c : text) {
        if (c.isSpace())
            fail("FormatNumber wrote a blank", text, locale, value);
    }
    if (significantDigits(text) > 15)
        fail("FormatNumber wrote more than 15 significant digits", text, locale, value);
    const std::optional<double> back = ParseNumber(text, locale);
    if (!back || *back != roundedTo15Digits(value))
        fail("FormatNumber text does not read back to the rounded value", text, locale, value);
}

// A text converted to another locale reads there as the very same double, the sign of a zero
// included; or it is rejected in both.
void checkConversion(const QString &text, const QLocale &from, const QLocale &to) {
    const std::optional<double> parsed = ParseNumber(text, from);
    const std::optional<QString> converted = ConvertNumberText(text, from, to);
    if (converted.has_value() != parsed.has_value())
        fail("ConvertNumberText disagrees with ParseNumber", text, from);
    if (!converted)
        return;
    const std::optional<double> back = ParseNumber(*converted, to);
    if (!back || *back != *parsed || std::signbit(*back) != std::signbit(*parsed))
        fail("a converted text reads as another double", *converted, to, *parsed);
}

QString fromUtf16(const uint8_t *data, size_t size) {
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto *chars = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    const std::array<QString, 3> texts{QString::fromUtf8(chars, length),
                                       QString::fromLatin1(chars, length), fromUtf16(data, size)};
    const std::array<const QLocale *, 2> locales{&cLocale(), &germanLocale()};

    double raw = 0.0;
    if (size >= sizeof raw)
        std::memcpy(&raw, data, sizeof raw);

    for (const QLocale *locale : locales) {
        for (const QString &text : texts) {
            checkText(text, *locale);
            for (const QLocale *to : locales)
                checkConversion(text, *locale, *to);
            if (const std::optional<double> parsed = ParseNumber(text, *locale))
                checkFormat(*parsed, *locale);
        }
        if (size >= sizeof raw)
            checkFormat(raw, *locale);
    }
    return 0;
}
