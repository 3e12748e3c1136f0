#pragma once

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"

#include <string>

namespace arvandel {

// How each result came about from the current inputs, under the given number convention: a
// line naming the terms, then the same sum with numbers, e.g.
//   (Base power × level factor + 5) × bonuses
//   (40 × 1.5 + 5) × 1.7 = 107.1
std::string DirectDamageExplanation(double basePower, const HeroModifiers &hero,
                                    const NumberConvention &convention);
std::string SpellPowerExplanation(double basePower, const HeroModifiers &hero,
                                  const NumberConvention &convention);
// Shows the count before it is cut to whole creatures.
std::string CreatureCountExplanation(double basePower, const HeroModifiers &hero,
                                     const NumberConvention &convention);

} // namespace arvandel
