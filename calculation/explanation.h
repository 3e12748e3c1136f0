#pragma once

#include "calculation/hero_modifiers.h"

#include <QLocale>
#include <QString>

namespace arvandel {

// How each result came about from the current inputs, in the user's number format: a line
// naming the terms, then the same sum with numbers, e.g.
//   (Base power × level factor + 5) × bonuses
//   (40 × 1.5 + 5) × 1.7 = 107.1
QString DirectDamageExplanation(double basePower, const HeroModifiers &hero,
                                const QLocale &locale = QLocale());
QString SpellPowerExplanation(double basePower, const HeroModifiers &hero,
                              const QLocale &locale = QLocale());
// Shows the count before it is cut to whole creatures.
QString CreatureCountExplanation(double basePower, const HeroModifiers &hero,
                                 const QLocale &locale = QLocale());

} // namespace arvandel
