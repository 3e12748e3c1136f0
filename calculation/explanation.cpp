/*
 * Builds two-line texts that show how a spell's damage, power or creature count comes from the
 * base power and the hero's modifiers: first a line naming the terms, then the same sum with
 * numbers, formatted under the caller's convention. The factors come from LevelFactor and
 * Multiplier, and the result comes from the matching strength function.
 */
#include "calculation/explanation.h"

#include "calculation/strength.h"

namespace arvandel {

namespace {

constexpr std::string_view scaledTerms = "Base power × level factor × bonuses";

// "40 × 1.5 × 1.7"
std::string scaledSum(double basePower, const HeroModifiers &hero,
                      const NumberConvention &convention) {
    return FormatNumber(basePower, convention) + " × " +
           FormatNumber(LevelFactor(hero), convention) + " × " +
           FormatNumber(Multiplier(hero), convention);
}

} // namespace

std::string DirectDamageExplanation(double basePower, const HeroModifiers &hero,
                                    const NumberConvention &convention) {
    const std::string result = FormatNumber(DirectDamage(basePower, hero), convention);
    // Only Holy Word gets the variant with "+ 5" before the bonuses; every other direct-damage
    // spell uses the shared scaled line.
    if (!hero.IsHolyWord)
        return std::string(scaledTerms) + "\n" + scaledSum(basePower, hero, convention) + " = " +
               result;
    return "(Base power × level factor + 5) × bonuses\n(" + FormatNumber(basePower, convention) +
           " × " + FormatNumber(LevelFactor(hero), convention) + " + 5) × " +
           FormatNumber(Multiplier(hero), convention) + " = " + result;
}

std::string SpellPowerExplanation(double basePower, const HeroModifiers &hero,
                                  const NumberConvention &convention) {
    return std::string(scaledTerms) + "\n" + scaledSum(basePower, hero, convention) + " = " +
           FormatNumber(SpellPower(basePower, hero), convention);
}

std::string CreatureCountExplanation(double basePower, const HeroModifiers &hero,
                                     const NumberConvention &convention) {
    // The sum shows the count before it is cut, and the text after "→" is whatever
    // CreatureCountText writes for the same inputs.
    return std::string(scaledTerms) + ", cut to whole creatures\n" +
           scaledSum(basePower, hero, convention) + " = " +
           FormatNumber(CreatureCount(basePower, hero), convention) + " → " +
           CreatureCountText(basePower, hero, convention);
}

} // namespace arvandel
