#pragma once

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"

#include <string>

namespace arvandel {

// Level / 10 + 1: level 5 gives 1.5, level 0 gives 1.
double LevelFactor(const HeroModifiers &hero);

// 1 plus the five bonus terms, summed in a fixed order so that results are reproducible to
// the last bit: artefact, hero class, grail, magic skill, sorcery.
double Multiplier(const HeroModifiers &hero);

// Damage of a direct-damage spell. "Holy Word" adds 5 after the level factor, so the bonuses
// multiply it too.
double DirectDamage(double basePower, const HeroModifiers &hero);

// Hit points (or lives) of any other spell.
double SpellPower(double basePower, const HeroModifiers &hero);

// Creatures a summoning spell brings, before it is cut to whole creatures.
double CreatureCount(double basePower, const HeroModifiers &hero);

// The creature count as shown: its FormatNumber text cut at the decimal separator, never
// rounded (6.81 shows as 6, 0.638 as 0).
std::string CreatureCountText(double basePower, const HeroModifiers &hero,
                              const NumberConvention &convention);

} // namespace arvandel
