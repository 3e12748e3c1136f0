#pragma once

#include "calculation/number_text.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace arvandel {

// What the hero brings to every spell. All zero until the calculator has started.
struct HeroModifiers {
    std::int16_t Level = 0;
    double MagicSkillBonus = 0.0;
    double SorceryBonus = 0.0;
    double ArtefactBonus = 0.0;
    double HeroClassBonus = 0.0;
    double GrailBonus = 0.0;
    bool IsHolyWord = false; // the selected direct-damage spell is "Holy Word"

    friend bool operator==(const HeroModifiers &, const HeroModifiers &) = default;
};

// The rules that turn the hero's inputs into the level and the modifier terms. Each returns
// std::nullopt for a text it rejects, and the caller then keeps the value it had.

// The level a level text gives: a number v with 0 < v < 71, rounded to the nearest whole number
// with a half going to the even neighbour (0.5 gives 0, 2.5 gives 2, 70.6 gives 71).
std::optional<std::int16_t> AcceptedLevel(std::string_view text,
                                          const NumberConvention &convention);

// A percentage text: a number v with 0 <= v < 101; the term is v / 100 (12.5 gives 0.125).
std::optional<double> PercentBonus(std::string_view text, const NumberConvention &convention);

// A skill level text ("0" to "5"): the term is (v * 20) / 100.
std::optional<double> SkillBonus(std::string_view text, const NumberConvention &convention);

} // namespace arvandel
