/*
 * Computes, for every spell in a catalogue span, the texts and numeric strength the window would
 * show if that spell were selected, and groups them into one table per list. rowOf does one
 * spell's computation, and spellTables distributes the rows by list and then orders them.
 */
#include "web/spell_table.h"

#include "calculation/number_text.h"
#include "calculation/strength.h"

#include <algorithm>

namespace arvandel {

namespace {

// What the list's computation would write for the spell, as the window's handlers do: the base
// power goes through its label's text.
SpellTableRow rowOf(SpellList list, const SpellRow &spell, HeroModifiers hero,
                    const QLocale &locale) {
    SpellTableRow row;
    row.spellname = QLatin1String(spell.Spellname);
    row.basePower = FormatNumber(spell.BasePower, locale);
    row.caption = ResultCaption(list, row.spellname);
    // A base-power text that fails to parse counts as zero.
    const double base = ParseNumber(row.basePower, locale).value_or(0);
    switch (list) {
    case SpellList::Damage:
        // The hero is a copy taken by value, so the flag set for one damage spell never carries
        // over to the next row.
        hero.IsHolyWord = IsHolyWordSpell(row.spellname);
        row.strength = DirectDamage(base, hero);
        row.result = FormatNumber(row.strength, locale);
        break;
    case SpellList::Other:
        row.strength = SpellPower(base, hero);
        row.result = FormatNumber(row.strength, locale);
        break;
    case SpellList::Summoning:
        row.strength = CreatureCount(base, hero);
        row.result = CreatureCountText(base, hero, locale);
        break;
    }
    return row;
}

} // namespace

std::array<SpellTable, spellLists.size()> spellTables(const HeroModifiers &hero,
                                                      const QLocale &locale, SpellOrder order,
                                                      std::span<const SpellRow> spells) {
    std::array<SpellTable, spellLists.size()> tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        tables[i].list = spellLists[i];
    for (const SpellRow &spell : spells) {
        const SpellList list = ListOf(spell.SpellType);
        // Indexing by the enum's value relies on spellLists holding the lists in enum order, as
        // the loop above assigns them.
        tables[static_cast<std::size_t>(list)].rows.push_back(rowOf(list, spell, hero, locale));
    }
    // Rows were appended in span order, so catalogue order needs no sort. For example, strengths
    // 5, 8, 5 become 8, 5, 5, and the two 5s keep their order.
    if (order == SpellOrder::StrongestFirst) {
        for (SpellTable &table : tables)
            std::stable_sort(table.rows.begin(), table.rows.end(),
                             [](const SpellTableRow &a, const SpellTableRow &b) {
                                 return a.strength > b.strength;
                             });
    }
    return tables;
}

} // namespace arvandel
