#include "calculation/number_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace arvandel {

namespace {

// Rounds to 15 significant decimal digits, exactly as printf does it.
double roundToSignificantDigits(double value) {
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%.14e", value);
    const double rounded = std::strtod(digits.data(), nullptr);
    // The few doubles above 1.797693134862315e308 would round up out of the double range;
    // they keep the largest 15-digit value there is instead.
    if (std::isinf(rounded))
        return std::copysign(1.79769313486231e308, value);
    return rounded;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the run of ASCII digits starting at `from`.
qsizetype digitRun(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && isAsciiDigit(text[end]))
        ++end;
    return end - from;
}

// The text in C-locale form ("-12.5") when it has the accepted shape under `locale`.
std::optional<QString> toCanonical(QStringView text, const QLocale &locale) {
    QString canonical;
    qsizetype pos = 0;
    const QString minus = locale.negativeSign();
    if (!minus.isEmpty() && text.startsWith(minus))
        pos = minus.size();
    else if (text.startsWith(u'-'))
        pos = 1;
    if (pos > 0)
        canonical += u'-';

    const qsizetype whole = digitRun(text, pos);
    if (whole == 0)
        return std::nullopt;
    canonical += text.sliced(pos, whole);
    pos += whole;
    if (pos == text.size())
        return canonical;

    const QString separator = locale.decimalPoint();
    if (!text.sliced(pos).startsWith(separator))
        return std::nullopt;
    pos += separator.size();
    const qsizetype fraction = digitRun(text, pos);
    if (fraction == 0 || pos + fraction != text.size())
        return std::nullopt;
    canonical += u'.';
    canonical += text.sliced(pos);
    return canonical;
}

// The value of a text in C-locale form; std::nullopt where it is not finite.
std::optional<double> canonicalValue(const QString &canonical) {
    bool ok = false;
    const double value = QLocale::c().toDouble(canonical, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A text in C-locale form with `locale`'s minus sign and decimal separator.
QString withLocaleSigns(QString canonical, const QLocale &locale) {
    canonical.replace(u'.', locale.decimalPoint());
    if (canonical.startsWith(u'-'))
        canonical.replace(0, 1, locale.negativeSign());
    return canonical;
}

} // namespace

QString FormatNumber(double value, const QLocale &locale) {
    if (!std::isfinite(value))
        return {};
    double rounded = roundToSignificantDigits(value);
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    // The shortest text that reads back to the rounded value has at most 15 digits. It is
    // written in the C locale (ASCII digits, no grouping) and given the user's signs after.
    return withLocaleSigns(QLocale::c().toString(rounded, 'f', QLocale::FloatingPointShortest),
                           locale);
}

std::optional<double> ParseNumber(const QString &text, const QLocale &locale) {
    const std::optional<QString> canonical = toCanonical(text, locale);
    if (!canonical)
        return std::nullopt;
    return canonicalValue(*canonical);
}

bool IsNumber(const QString &text, const QLocale &locale) {
    return ParseNumber(text, locale).has_value();
}

std::optional<QString> ConvertNumberText(const QString &text, const QLocale &from,
                                         const QLocale &to) {
    std::optional<QString> canonical = toCanonical(text, from);
    if (!canonical || !canonicalValue(*canonical))
        return std::nullopt;
    return withLocaleSigns(*std::move(canonical), to);
}

} // namespace arvandel
