#pragma once

#include "calculation/number_text.h"

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace arvandel {

// The core speaks UTF-8 and takes its number convention as a value; the window speaks QString
// and QLocale. These are the only crossings between the two.

inline std::string utf8(const QString &text) {
    return text.toStdString();
}

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The locale's decimal separator and minus sign.
inline NumberConvention conventionOf(const QLocale &locale) {
    return {utf8(locale.decimalPoint()), utf8(locale.negativeSign())};
}

} // namespace arvandel
