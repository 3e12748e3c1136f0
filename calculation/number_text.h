#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace arvandel {

// The only rules by which numbers become text and text becomes numbers. The decimal
// separator is the given locale's; by default the user's (LC_ALL / LC_NUMERIC / LANG).

// The value rounded to 15 significant digits in plain positional notation (never an
// exponent), trailing fraction zeros and a bare separator dropped, "0" before the separator
// below 1, the locale's minus sign, no digit grouping. A non-finite value gives empty text.
QString FormatNumber(double value, const QLocale &locale = QLocale());

// Reads a number written as FormatNumber writes it, and nothing else:
//   an optional minus sign (the locale's, or "-"), one or more ASCII digits, and optionally
//   the locale's decimal separator followed by one or more digits.
// Rejected: empty text, blanks, a plus sign, digit-group separators, exponents, "5." and
// ".5", the other convention's decimal separator, any other character, and anything whose
// value is not finite. Every FormatNumber text reads back to the value it was made from.
std::optional<double> ParseNumber(const QString &text, const QLocale &locale = QLocale());

// Whether ParseNumber accepts the text.
bool IsNumber(const QString &text, const QLocale &locale = QLocale());

// A text ParseNumber accepts under `from`, rewritten for `to`: only the minus sign and the
// decimal separator change, so that ParseNumber reads it under `to` as exactly the same double
// (a negative zero and digits beyond the fifteenth included). std::nullopt for a text that
// ParseNumber rejects under `from`.
std::optional<QString> ConvertNumberText(const QString &text, const QLocale &from,
                                         const QLocale &to);

} // namespace arvandel
