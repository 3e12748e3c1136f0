#include "calculation/explanation.h"

#include "calculation/number_text.h"
#include "calculation/strength.h"

namespace arvandel {

namespace {

const QString scaledTerms = QStringLiteral("Base power × level factor × bonuses");

// "40 × 1.5 × 1.7"
QString scaledSum(double basePower, const HeroModifiers &hero, const QLocale &locale) {
    return QStringLiteral("%1 × %2 × %3")
        .arg(FormatNumber(basePower, locale), FormatNumber(LevelFactor(hero), locale),
             FormatNumber(Multiplier(hero), locale));
}

} // namespace

QString DirectDamageExplanation(double basePower, const HeroModifiers &hero,
                                const QLocale &locale) {
    const QString result = FormatNumber(DirectDamage(basePower, hero), locale);
    if (!hero.IsHolyWord)
        return QStringLiteral("%1\n%2 = %3")
            .arg(scaledTerms, scaledSum(basePower, hero, locale), result);
    return QStringLiteral("(Base power × level factor + 5) × bonuses\n(%1 × %2 + 5) × %3 = %4")
        .arg(FormatNumber(basePower, locale), FormatNumber(LevelFactor(hero), locale),
             FormatNumber(Multiplier(hero), locale), result);
}

QString SpellPowerExplanation(double basePower, const HeroModifiers &hero, const QLocale &locale) {
    return QStringLiteral("%1\n%2 = %3")
        .arg(scaledTerms, scaledSum(basePower, hero, locale),
             FormatNumber(SpellPower(basePower, hero), locale));
}

QString CreatureCountExplanation(double basePower, const HeroModifiers &hero,
                                 const QLocale &locale) {
    return QStringLiteral("%1, cut to whole creatures\n%2 = %3 → %4")
        .arg(scaledTerms, scaledSum(basePower, hero, locale),
             FormatNumber(CreatureCount(basePower, hero), locale),
             CreatureCountText(basePower, hero, locale));
}

} // namespace arvandel
