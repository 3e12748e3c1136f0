#include "calculation/strength.h"

#include "calculation/number_text.h"

namespace arvandel {

double LevelFactor(const HeroModifiers &hero) {
    return hero.Level / 10.0 + 1;
}

double Multiplier(const HeroModifiers &hero) {
    return ((((hero.ArtefactBonus + 1) + hero.HeroClassBonus) + hero.GrailBonus) +
            hero.MagicSkillBonus) +
           hero.SorceryBonus;
}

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

QString CreatureCountText(double basePower, const HeroModifiers &hero, const QLocale &locale) {
    const QString text = FormatNumber(CreatureCount(basePower, hero), locale);
    const qsizetype separator = text.indexOf(locale.decimalPoint());
    return separator < 0 ? text : text.left(separator);
}

} // namespace arvandel
