#include "calculation/hero_modifiers.h"

#include "calculation/number_text.h"

#include <cmath>

namespace arvandel {

namespace {

// Round half to even without depending on the floating-point environment.
double roundHalfToEven(double value) {
    const double nearest = std::round(value); // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

} // namespace

std::optional<qint16> LevelRule(const QString &text, const QLocale &locale) {
    const std::optional<double> value = ParseNumber(text, locale);
    if (!value || !(*value > 0 && *value < 71))
        return std::nullopt;
    return static_cast<qint16>(roundHalfToEven(*value));
}

std::optional<double> PercentBonus(const QString &text, const QLocale &locale) {
    const std::optional<double> value = ParseNumber(text, locale);
    if (!value || !(*value >= 0 && *value < 101))
        return std::nullopt;
    return *value / 100;
}

std::optional<double> SkillBonus(const QString &text, const QLocale &locale) {
    const std::optional<double> value = ParseNumber(text, locale);
    if (!value)
        return std::nullopt;
    return (*value * 20) / 100;
}

} // namespace arvandel
