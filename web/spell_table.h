#pragma once

#include "calculation/hero_modifiers.h"
#include "calculation/spell_lists.h"
#include "catalogue/spell_catalogue.h"

#include <QLocale>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace arvandel {

// One spell as the window would show it if it were selected in its list.
struct SpellTableRow {
    QString spellname;
    QString basePower; // the text of the list's base-power label
    QString result;    // the text of the list's result field
    QString caption;   // the caption over the result field, e.g. "Nr. of Lives:"
    double strength;   // the result as a number, before a creature count is cut
};

// Every spell of one of the window's lists.
struct SpellTable {
    SpellList list;
    std::vector<SpellTableRow> rows;
};

enum class SpellOrder { StrongestFirst, Catalogue };

// The three lists' tables for the hero, computed with the window's own rules and number text,
// with its rows in `order`: the strongest result first (equal ones in catalogue order), or
// catalogue order. `hero.IsHolyWord` is ignored: each damage spell gets the flag it would get
// if it were selected.
std::array<SpellTable, spellLists.size()>
spellTables(const HeroModifiers &hero, const QLocale &locale, SpellOrder order,
            std::span<const SpellRow> spells = spellTable());

} // namespace arvandel
