/*
 * Exercises the Calculator through its own calls: its start state, which typed texts each field
 * accepts, which spell and skill choices it refuses, the captions, the spoken announcement and the
 * per-list spell tables. Each case builds a fresh Calculator under a number convention and sets
 * the hero through type, chooseSpell, chooseSkill or restore with a link fragment. It then reads
 * hero(), text(), acceptedText(), result() or spellTables(). As the figures below show, a result
 * is base power × level factor × bonus factor, where level L gives 1 + L / 10 and each percentage
 * or skill point adds to the bonus factor.
 */
#include "calculation/calculator.h"
#include "tests/core/conventions.h"
#include "tests/core/printing.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace arvandel;
using namespace arvandel::test;

namespace {

// The start hero's announcement lists each list's first spell, its caption and its level-1 result.
// All three figures are whole, so the German convention shows no comma here.
const std::string startAnnouncement =
    "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7.";

// Searches every list's table for the first row with this exact name. It returns a pointer into
// the given array, or null when no table holds the name. The array must outlive the pointer, and a
// temporary lasts only to the end of its full expression.
const EverySpellRow *rowOf(const std::array<EverySpellTable, spellLists.size()> &tables,
                           std::string_view spellname) {
    for (const EverySpellTable &table : tables)
        for (const EverySpellRow &row : table.rows)
            if (row.spellname == spellname)
                return &row;
    return nullptr;
}

// Returns the name's position among the list's spells, counted from the start. A name the list
// lacks gives the list's size. It is used below to check that equal strengths keep catalogue
// order.
std::ptrdiff_t catalogueIndex(const Calculator &calculator, SpellList list,
                              std::string_view spellname) {
    const auto spells = calculator.spells(list);
    return std::find(spells.begin(), spells.end(), spellname) - spells.begin();
}

} // namespace

TEST_CASE("the calculator starts at level 1 with every bonus 0 and the first spells") {
    Calculator calculator(german);
    HeroModifiers start;
    start.Level = 1;
    // The start hero equals a default HeroModifiers with only Level set to 1. Every other
    // modifier, the Holy Word flag included, starts at its default.
    CHECK(calculator.hero() == start);
    CHECK(calculator.text(HeroField::Level) == "1");
    CHECK(calculator.acceptedText(HeroField::Level) == "1");
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail}) {
        CHECK(calculator.text(field) == "0");
        CHECK(calculator.acceptedText(field) == "0");
    }
    for (const HeroSkill list : heroSkills)
        CHECK(calculator.skill(list) == "0");
    CHECK(std::vector<std::string_view>(Calculator::skillLevels().begin(),
                                        Calculator::skillLevels().end()) ==
          std::vector<std::string_view>{"0", "1", "2", "3", "4", "5"});

    // Each group gives its spell count (18 + 14 + 24 = 56), its first spell, that spell's base
    // power as shown under the German comma, its caption and its level-1 result, e.g. 20 × 1.1 =
    // 22.
    const struct {
        SpellList list;
        std::size_t spells;
        std::string_view spellname, basePower, caption, result;
    } groups[] = {
        {SpellList::Damage, 18, "Magic Fist", "20", "Direct Damage:", "22"},
        {SpellList::Other, 14, "Bind Wound", "30", "Hitpoints:", "33"},
        {SpellList::Summoning, 24, "Raise Skeletons", "6,66", "Creatures:", "7"},
    };
    for (const auto &group : groups) {
        INFO(group.spellname);
        CHECK(calculator.spells(group.list).size() == group.spells);
        const SpellResult &shown = calculator.result(group.list);
        CHECK(shown.spellname == group.spellname);
        CHECK(shown.basePower == group.basePower);
        CHECK(shown.caption == group.caption);
        CHECK(shown.result == group.result);
    }
    // The explanation shows the product before the cut to whole creatures, written with the
    // convention's comma.
    CHECK(calculator.result(SpellList::Summoning).explanation ==
          "Base power × level factor × bonuses, cut to whole creatures\n"
          "6,66 × 1,1 × 1 = 7,326 → 7");
}

TEST_CASE("a rejected text keeps the figures and the accepted text") {
    Calculator calculator(english);
    // Typed key by key: the empty text is rejected, "1" and "12" are taken.
    CHECK_FALSE(calculator.type(HeroField::Level, ""));
    CHECK(calculator.type(HeroField::Level, "1"));
    CHECK(calculator.type(HeroField::Level, "12"));
    CHECK_FALSE(calculator.type(HeroField::Level, "12x"));
    // text() keeps what was last typed, even when it was refused, while acceptedText() and the
    // hero keep the last accepted value.
    CHECK(calculator.text(HeroField::Level) == "12x");
    CHECK(calculator.acceptedText(HeroField::Level) == "12");
    CHECK(calculator.hero().Level == 12);
    // Level 12 gives the level factor 2.2, so Magic Fist deals 20 × 2.2 = 44.
    CHECK(calculator.result(SpellList::Damage).result == "44");

    // "2" and "20" are taken as they are typed, "200" is not.
    for (const char *typed : {"2", "20", "200"})
        calculator.type(HeroField::Artefact, typed);
    // The refused 200 leaves the last accepted 20. The percentage is stored as a fraction, 20 →
    // 0.2, and it multiplies the result as 1.2.
    CHECK(calculator.acceptedText(HeroField::Artefact) == "20");
    CHECK(calculator.hero().ArtefactBonus == 0.2);
    CHECK(calculator.result(SpellList::Damage).result == "52.8"); // 20 × 2.2 × 1.2
    // The temporary array from spellTables lives until the end of this full expression, so the
    // pointer rowOf returns is still valid when ->result is read.
    CHECK(rowOf(calculator.spellTables(SpellOrder::Catalogue), "Magic Fist")->result == "52.8");

    // A decimal point is no number under a decimal comma.
    Calculator comma(german);
    // Under the German convention the point is no separator, so the grail bonus stays 0 until 12,5
    // is typed.
    CHECK_FALSE(comma.type(HeroField::Grail, "12.5"));
    CHECK(comma.hero().GrailBonus == 0);
    CHECK(comma.type(HeroField::Grail, "12,5"));
    CHECK(comma.hero().GrailBonus == 0.125);
}

TEST_CASE("each field feeds its own bonus") {
    // Each percentage lands only in its own modifier, divided by 100.
    Calculator calculator(english);
    calculator.type(HeroField::Artefact, "10");
    calculator.type(HeroField::HeroClass, "20");
    calculator.type(HeroField::Grail, "30");
    CHECK(calculator.hero().ArtefactBonus == 0.1);
    CHECK(calculator.hero().HeroClassBonus == 0.2);
    CHECK(calculator.hero().GrailBonus == 0.3);
}

TEST_CASE("choosing takes only the items a list holds") {
    Calculator calculator(english);
    // Selecting Holy Word sets IsHolyWord and adds its 5 before the factors: 40 × 1.1 + 5 = 49.
    // That is why its explanation opens with a parenthesis.
    CHECK(calculator.chooseSpell(SpellList::Damage, "Holy Word"));
    CHECK(calculator.hero().IsHolyWord);
    CHECK(calculator.result(SpellList::Damage).result == "49");
    CHECK(calculator.result(SpellList::Damage).explanation.starts_with("(Base power"));

    const struct {
        const char *name;
        SpellList list;
        std::string_view item;
    } refusedSpells[] = {
        {"a spell of another list", SpellList::Damage, "Heal"},
        {"another case", SpellList::Damage, "holy shout"},
        {"a text typed after the name", SpellList::Damage, "Magic Fistzz"},
        {"a spell that does not exist", SpellList::Summoning, "Summon Dragon"},
        {"nothing", SpellList::Other, ""},
    };
    // Names match only exactly, case and length included. A name from another list and the empty
    // name are refused as well.
    for (const auto &row : refusedSpells) {
        INFO(row.name);
        CHECK_FALSE(calculator.chooseSpell(row.list, row.item));
    }
    // A skill level must be one of the strings 0 to 5 as it stands. A leading zero, a decimal, a
    // blank, a sign or an empty text is refused.
    for (const std::string_view level : {"6", "-1", "05", "1.0", " 1", ""}) {
        INFO("skill level \"" << level << "\"");
        CHECK_FALSE(calculator.chooseSkill(HeroSkill::Magic, level));
    }
    // Refused choices change nothing: the earlier selections and the magic skill of 0 remain.
    CHECK(calculator.result(SpellList::Damage).spellname == "Holy Word");
    CHECK(calculator.result(SpellList::Other).spellname == "Bind Wound");
    CHECK(calculator.skill(HeroSkill::Magic) == "0");
    CHECK(calculator.hero().MagicSkillBonus == 0);

    // The bonus of 5 ends with the next spell.
    CHECK(calculator.chooseSpell(SpellList::Damage, "Magic Fist"));
    CHECK_FALSE(calculator.hero().IsHolyWord);
    // Without the 5, Magic Fist is back to 20 × 1.1 = 22.
    CHECK(calculator.result(SpellList::Damage).result == "22");

    // Magic 5 and sorcery 5 each add 1 to the bonus factor, giving 1 + 1 + 1 = 3.
    CHECK(calculator.chooseSkill(HeroSkill::Magic, "5"));
    CHECK(calculator.chooseSkill(HeroSkill::Sorcery, "5"));
    CHECK(calculator.skill(HeroSkill::Sorcery) == "5");
    CHECK(calculator.result(SpellList::Damage).result == "66"); // 20 × 1.1 × 3
}

TEST_CASE("the lives caption goes with the two spells that give lives") {
    Calculator calculator(german);
    const struct {
        std::string_view spellname, caption, result;
    } rows[] = {
        {"Guardian Angel", "Nr. of Lives:", "1,1"},
        {"Heal", "Hitpoints:", "55"},
        {"Hand of Death", "Nr. of Lives:", "1,1"},
    };
    // REQUIRE stops the case when a spell is refused, since the checks would otherwise read the
    // previous spell. At level 1, Guardian Angel gives 1 × 1.1 = 1,1 and Heal 50 × 1.1 = 55.
    for (const auto &row : rows) {
        INFO(row.spellname);
        REQUIRE(calculator.chooseSpell(SpellList::Other, row.spellname));
        CHECK(calculator.result(SpellList::Other).caption == row.caption);
        CHECK(calculator.result(SpellList::Other).result == row.result);
    }
}

TEST_CASE("the announcement reads the three selected spells and their results") {
    Calculator calculator(german);
    CHECK(calculator.announcement() == startAnnouncement);
    calculator.chooseSpell(SpellList::Other, "Guardian Angel");
    calculator.type(HeroField::Level, "5");
    // Magic Fistzz is refused, so Magic Fist stays selected. At level 5 it deals 20 × 1.5 = 30,
    // Guardian Angel gives 1 × 1.5 = 1,5, and Raise Skeletons gives 6.66 × 1.5 = 9.99, cut to 9.
    calculator.chooseSpell(SpellList::Damage, "Magic Fistzz");
    CHECK(calculator.announcement() == "Magic Fist, Direct Damage: 30. Guardian Angel, Nr. of "
                                       "Lives: 1,5. Raise Skeletons, Creatures: 9.");
}

TEST_CASE("the tables show each spell's result for the hero") {
    // Take the first row: level 5 gives the level factor 1.5, and magic 3 with artefact 10 % gives
    // the bonus factor 1 + 0.6 + 0.1 = 1.7. Fireball therefore deals 40 × 1.5 × 1.7 = 102.
    const struct {
        const char *name;
        const NumberConvention &convention;
        std::string_view hero; // as a link gives it
        std::string_view spellname, result, caption;
    } rows[] = {
        {"level 5, magic skill 3, artefact 10 %: Fireball deals 40 x 1.5 x 1.7", english,
         "level=5&magic=3&artefact=10", "Fireball", "102", "Direct Damage:"},
        {"level 1: Magic Fist deals 22", english, "", "Magic Fist", "22", "Direct Damage:"},
        {"level 1: Bind Wound heals 33", english, "", "Bind Wound", "33", "Hitpoints:"},
        {"level 1: Raise Skeletons raises 6.66 x 1.1, cut to 7", english, "", "Raise Skeletons",
         "7", "Creatures:"},
        {"Holy Word's 5 counts unselected: (40 x 1.3 + 5) x 1.4, decimal comma", german,
         "level=3&sorcery=2", "Holy Word", "79,8", "Direct Damage:"},
        {"every bonus at its largest: Holy Word deals (44 + 5) x 6", english,
         "magic=5&sorcery=5&artefact=100&class=100&grail=100", "Holy Word", "294",
         "Direct Damage:"},
        {"Guardian Angel gives lives, decimal comma", german, "", "Guardian Angel", "1,1",
         "Nr. of Lives:"},
        {"Hand of Death gives lives: 1 x 1.5 x 1.1", english, "level=5&artefact=10",
         "Hand of Death", "1.65", "Nr. of Lives:"},
        {"level 5: Raise Ghosts raises 6.81, cut to 6", english, "level=5", "Raise Ghosts", "6",
         "Creatures:"},
        {"level 10: Summon Imp brings a whole 48", english, "level=10", "Summon Imp", "48",
         "Creatures:"},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        Calculator calculator(row.convention);
        // An empty fragment leaves the start hero. Each row gets a fresh calculator, so no earlier
        // row's hero carries over.
        calculator.restore(row.hero);
        const auto tables = calculator.spellTables(SpellOrder::Catalogue);
        const EverySpellRow *shown = rowOf(tables, row.spellname);
        REQUIRE(shown != nullptr);
        CHECK(shown->result == row.result);
        CHECK(shown->caption == row.caption);
    }
}

TEST_CASE("the tables sort the strongest first, equal results in catalogue order") {
    Calculator calculator(english);
    // tables[0] is the damage list, and the expected order is the start hero's at level 1.
    const auto tables = calculator.spellTables(SpellOrder::StrongestFirst);
    std::vector<std::string_view> damage;
    for (const EverySpellRow &row : tables[0].rows)
        damage.push_back(row.spellname);
    CHECK(damage == std::vector<std::string_view>{"Disintegrate", "Implosion", "Chain Lightning",
                                                  "Lightning", "Fire Bolt", "Holy Word", "Ice Bolt",
                                                  "Fire Ring", "Fireball", "Inferno", "Armageddon",
                                                  "Magic Arrow", "Holy Shout", "Magic Fist",
                                                  "Sparks", "Poison", "Life Drain", "Plague"});

    // Every list, for a hero whose figures are not whole: each spell once, by the result
    // before a creature count is cut.
    calculator.restore("level=7&magic=2&sorcery=3&artefact=12.5&class=7&grail=3");
    for (const EverySpellTable &table : calculator.spellTables(SpellOrder::StrongestFirst)) {
        INFO(ListTitle(table.list));
        // Sorting keeps every spell of the list, none lost or doubled.
        REQUIRE(table.rows.size() == calculator.spells(table.list).size());
        for (std::size_t i = 1; i < table.rows.size(); ++i) {
            const EverySpellRow &before = table.rows[i - 1];
            const EverySpellRow &after = table.rows[i];
            INFO(before.spellname << " before " << after.spellname);
            CHECK(before.strength >= after.strength);
            // Catalogue position decides only when strengths are equal, and the earlier spell
            // comes first.
            if (before.strength == after.strength)
                CHECK(catalogueIndex(calculator, table.list, before.spellname) <
                      catalogueIndex(calculator, table.list, after.spellname));
        }
    }
}

// Each row against the group itself, with that spell selected in its list.
TEST_CASE("a table's rows show what the group shows with their spell selected") {
    // The three heroes are the start-up hero, one with fractional bonuses under the German comma,
    // and one with every input at its upper end.
    const struct {
        const char *name;
        const NumberConvention &convention;
        std::string_view hero;
    } heroes[] = {
        {"start-up", english, ""},
        {"odd bonuses, decimal comma", german,
         "level=7&magic=2&sorcery=3&artefact=12.5&class=7&grail=3"},
        {"every input at its largest", english,
         "level=70&magic=5&sorcery=5&artefact=100&class=100&grail=100"},
    };
    for (const auto &hero : heroes) {
        INFO(hero.name);
        Calculator calculator(hero.convention);
        calculator.restore(hero.hero);
        // The tables are taken once, before the loop changes the selection. The check therefore
        // holds only if no row depends on which spell is selected.
        const auto tables = calculator.spellTables(SpellOrder::Catalogue);
        std::size_t spells = 0;
        for (const EverySpellTable &table : tables) {
            const auto names = calculator.spells(table.list);
            REQUIRE(table.rows.size() == names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                const EverySpellRow &row = table.rows[i];
                INFO(names[i]);
                CHECK(row.spellname == names[i]);
                // Selecting the row's spell in its list makes result() show that spell for the
                // comparison.
                REQUIRE(calculator.chooseSpell(table.list, names[i]));
                const SpellResult &shown = calculator.result(table.list);
                CHECK(row.basePower == shown.basePower);
                CHECK(row.caption == shown.caption);
                CHECK(row.result == shown.result);
                ++spells;
            }
        }
        // Each hero has 18 + 14 + 24 = 56 spells compared.
        CHECK(spells == 56);
    }
}
