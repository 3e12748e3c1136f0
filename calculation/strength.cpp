/*
 * Works out a spell's strength from its base power and the hero's modifiers. The base is first
 * scaled by LevelFactor and then by Multiplier; for a damage spell, Holy Word's +5 goes in between
 * the two steps. CreatureCountText formats the summoning count and cuts it to whole creatures.
 */
#include "calculation/strength.h"

namespace arvandel {

double LevelFactor(const HeroModifiers &hero) {
    // Level 12 gives 12 / 10.0 + 1 = 2.2; dividing by 10.0 rather than 10 keeps the fraction.
    return hero.Level / 10.0 + 1;
}

double Multiplier(const HeroModifiers &hero) {
    return ((((hero.ArtefactBonus + 1) + hero.HeroClassBonus) + hero.GrailBonus) +
            hero.MagicSkillBonus) +
           hero.SorceryBonus;
}

// Base 40 at level 5 with Holy Word and a multiplier of 1.2: 40 × 1.5 = 60, plus 5 is 65, times
// 1.2 is 78.
double DirectDamage(double basePower, const HeroModifiers &hero) {
    double power = basePower * LevelFactor(hero);
    if (hero.IsHolyWord)
        power += 5;
    return power * Multiplier(hero);
}

double SpellPower(double basePower, const HeroModifiers &hero) {
    return (basePower * LevelFactor(hero)) * Multiplier(hero);
}

// A summoning spell scales exactly like any other spell.
double CreatureCount(double basePower, const HeroModifiers &hero) {
    return SpellPower(basePower, hero);
}

std::string CreatureCountText(double basePower, const HeroModifiers &hero,
                              const NumberConvention &convention) {
    std::string text = FormatNumber(CreatureCount(basePower, hero), convention);
    // A whole-number text has no separator, so find fails and the text is kept as it is.
    if (const std::size_t separator = text.find(convention.decimal); separator != std::string::npos)
        text.resize(separator);
    return text;
}

} // namespace arvandel
