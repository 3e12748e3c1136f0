/*
 * Turns the hero's input texts into the level and the bonus terms. Each text is read with
 * ParseNumber under the caller's convention and then checked against that rule's own range, if it
 * has one.
 */
#include "calculation/hero_modifiers.h"

#include <cmath>

namespace arvandel {

namespace {

// Round half to even without depending on the floating-point environment.
double roundHalfToEven(double value) {
    const double nearest = std::round(value); // halves away from zero
    // Only an exact half takes the even neighbour: 2.5 gives 2 × round(1.25) = 2, and 3.5 gives 2
    // × round(1.75) = 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

} // namespace

std::optional<std::int16_t> AcceptedLevel(std::string_view text,
                                          const NumberConvention &convention) {
    const std::optional<double> value = ParseNumber(text, convention);
    if (!value || !(*value > 0 && *value < 71))
        return std::nullopt;
    return static_cast<std::int16_t>(roundHalfToEven(*value));
}

std::optional<double> PercentBonus(std::string_view text, const NumberConvention &convention) {
    const std::optional<double> value = ParseNumber(text, convention);
    if (!value || !(*value >= 0 && *value < 101))
        return std::nullopt;
    return *value / 100;
}

std::optional<double> SkillBonus(std::string_view text, const NumberConvention &convention) {
    const std::optional<double> value = ParseNumber(text, convention);
    if (!value)
        return std::nullopt;
    // A skill of 5 gives (5 × 20) / 100 = 1.0, and a skill of 2 gives 0.4.
    return (*value * 20) / 100;
}

} // namespace arvandel
