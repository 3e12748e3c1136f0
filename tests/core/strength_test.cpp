/*
 * Checks the calculation core against worked examples: direct damage, spell power and creature
 * counts as text under the English and German conventions, the rules that accept level, percentage
 * and skill texts, the explanation texts, the result caption and the holy-word name test. The hero
 * helper fills a HeroModifiers from positional values, maxedAtLevel raises every bonus to its top,
 * and shown routes a Kind to the matching core function and its formatting. Each table-driven case
 * passes the row's name to INFO, so a failing CHECK names its row.
 */
#include "calculation/explanation.h"
#include "calculation/hero_modifiers.h"
#include "calculation/spell_lists.h"
#include "calculation/strength.h"
#include "tests/core/conventions.h"
#include "tests/core/printing.h"

#include <cmath>
#include <string>

using namespace arvandel;
using namespace arvandel::test;

namespace {

// Only the fields passed here are set; HeroClassBonus and GrailBonus keep whatever a
// default-constructed HeroModifiers holds.
HeroModifiers hero(std::int16_t level, double artefact = 0, double magic = 0, double sorcery = 0,
                   bool holyWord = false) {
    HeroModifiers modifiers;
    modifiers.Level = level;
    modifiers.ArtefactBonus = artefact;
    modifiers.MagicSkillBonus = magic;
    modifiers.SorceryBonus = sorcery;
    modifiers.IsHolyWord = holyWord;
    return modifiers;
}

// Every bonus at its largest: the three percentages at 100 and both skills at level 5.
HeroModifiers maxedAtLevel(std::int16_t level, bool holyWord) {
    HeroModifiers modifiers = hero(level, 1, 1, 1, holyWord);
    // The two terms that hero() cannot set are raised separately.
    modifiers.HeroClassBonus = modifiers.GrailBonus = 1;
    return modifiers;
}

// Selects which core calculation shown() runs for a table row.
enum class Kind { Damage, Power, Count };

std::string shown(Kind kind, double basePower, const HeroModifiers &modifiers,
                  const NumberConvention &convention) {
    // Damage and power are formatted through FormatNumber with the row's convention.
    switch (kind) {
    case Kind::Damage:
        return FormatNumber(DirectDamage(basePower, modifiers), convention);
    case Kind::Power:
        return FormatNumber(SpellPower(basePower, modifiers), convention);
    case Kind::Count:
        break;
    }
    // Reached only for Kind::Count, which formats its own text through CreatureCountText.
    return CreatureCountText(basePower, modifiers, convention);
}

} // namespace

// The level factor is 1 + level / 10, and the bonus factor is 1 plus the sum of the bonus terms.
// For example, holy word at level 3 with sorcery 0.4 gives (40 × 1.3 + 5) × 1.4 = 79.8. The maxed
// row gives (40 × 1.1 + 5) × (1 + 5 × 1) = 294.
TEST_CASE("the results show the worked examples") {
    // Creature counts are cut, not rounded. For example, 4.54 × 1.5 = 6.81 gives "6", and 0.58 ×
    // 1.1 = 0.638 gives "0". Level 10 doubles the base power, so 24 summons 48.
    const struct {
        const char *name;
        Kind kind;
        double basePower;
        HeroModifiers hero;
        std::string english;
        std::string german;
    } rows[] = {
        {"magic fist", Kind::Damage, 20, hero(1), "22", "22"},
        {"holy word", Kind::Damage, 40, hero(1, 0, 0, 0, true), "49", "49"},
        {"holy word level 3 sorcery", Kind::Damage, 40, hero(3, 0, 0, 0.4, true), "79.8", "79,8"},
        {"fireball one ulp above 102", Kind::Damage, 40, hero(5, 0.1, 0.6), "102", "102"},
        {"holy word bonus is multiplied", Kind::Damage, 40, maxedAtLevel(1, true), "294", "294"},
        {"both skills at five", Kind::Damage, 20, hero(1, 0, 1, 1), "66", "66"},
        {"level 0 has factor 1", Kind::Damage, 20, hero(0), "20", "20"},
        {"bind wound", Kind::Power, 30, hero(1), "33", "33"},
        {"no five for any other spell", Kind::Power, 40, hero(1, 0, 0, 0, true), "44", "44"},
        {"guardian angel lives", Kind::Power, 1, hero(1), "1.1", "1,1"},
        {"raise skeletons", Kind::Count, 6.66, hero(1), "7", "7"},
        {"raise ghosts cut not rounded", Kind::Count, 4.54, hero(5), "6", "6"},
        {"summon satyrs cut", Kind::Count, 1.84, hero(5), "2", "2"},
        {"summon imp whole", Kind::Count, 24, hero(10), "48", "48"},
        {"below one creature", Kind::Count, 0.58, hero(1), "0", "0"},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        CHECK(shown(row.kind, row.basePower, row.hero, english) == row.english);
        CHECK(shown(row.kind, row.basePower, row.hero, german) == row.german);
    }
}

// 40 × 1.5 × 1.7 in doubles lands on the next double above 102, yet the table above expects the
// text "102" for this same row.
TEST_CASE("fireball at level 5 lies one ulp above 102") {
    CHECK(DirectDamage(40, hero(5, 0.1, 0.6)) == std::nextafter(102.0, 200.0));
}

// A level of 71 can be reached, since "70.6" rounds to 71 in the level rule below.
TEST_CASE("the largest result needs no exponent") {
    HeroModifiers modifiers = maxedAtLevel(71, true);
    // Just below 101 %, the largest percentage accepted.
    modifiers.ArtefactBonus = modifiers.HeroClassBonus = modifiers.GrailBonus = 1.0099999;
    // With level factor 8.1 and bonuses 1 + 3 × 1.0099999 + 1 + 1 = 6.0299997, holy word gives
    // (110 × 8.1 + 5) × 6.0299997 ≈ 5402.9.
    const double damage = DirectDamage(110, modifiers);
    CHECK(damage < 6000);
    CHECK(FormatNumber(damage, english).find_first_of("eE") == std::string::npos);
}

// The range is tested on the text's value before rounding. That is why "0" and "71" are rejected
// while "0.4" is accepted as 0 and "70.6" as 71.
TEST_CASE("the level rule takes 0 < v < 71, rounded half to even") {
    const struct {
        const char *name;
        std::string text;
        std::optional<std::int16_t> level; // nullopt: rejected
    } rows[] = {
        {"one", "1", 1},
        {"twelve", "12", 12},
        {"seventy", "70", 70},
        {"zero rejected", "0", std::nullopt},
        {"seventy-one rejected", "71", std::nullopt},
        {"negative rejected", "-3", std::nullopt},
        {"empty rejected", "", std::nullopt},
        {"letters rejected", "abc", std::nullopt},
        {"70.6 rounds up to 71", "70.6", 71},
        {"0.4 rounds to 0", "0.4", 0},
        {"half to even 0.5", "0.5", 0},
        {"half to even 2.5", "2.5", 2},
        {"half to even 3.5", "3.5", 4},
        {"half to even 70.5", "70.5", 70},
        {"just below 71", "70.99999999999999", 71},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        CHECK(AcceptedLevel(row.text, english) == row.level);
    }
}

// The text is read with the row's own convention, so a point under the German convention is
// rejected. An accepted value is divided by 100, so 12.5 becomes 0.125 and -0 becomes 0.
TEST_CASE("a percentage takes 0 <= v < 101, as v / 100") {
    const struct {
        const char *name;
        const NumberConvention &convention;
        std::string text;
        std::optional<double> term; // nullopt: rejected
    } rows[] = {
        {"zero", english, "0", 0},
        {"ten", english, "10", 0.1},
        {"fraction counts", english, "12.5", 0.125},
        {"german fraction", german, "12,5", 0.125},
        {"100.5 accepted", english, "100.5", 100.5 / 100},
        {"just below 101", english, "100.9999999999999", 100.9999999999999 / 100},
        {"negative zero accepted", english, "-0", 0},
        {"101 rejected", english, "101", std::nullopt},
        {"-1 rejected", english, "-1", std::nullopt},
        {"empty rejected", english, "", std::nullopt},
        {"letters rejected", english, "ten", std::nullopt},
        {"english under german rejected", german, "12.5", std::nullopt},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        CHECK(PercentBonus(row.text, row.convention) == row.term);
    }
}

// The skill level n in text gives the term n × 0.2. It is compared exactly, so level 3 must give
// the same double as the literal 0.6.
TEST_CASE("a skill level adds twenty percent a level") {
    const double terms[] = {0, 0.2, 0.4, 0.6, 0.8, 1};
    for (int level = 0; level <= 5; ++level) {
        INFO("level " << level);
        CHECK(SkillBonus(std::to_string(level), english) == std::optional<double>(terms[level]));
    }
}

TEST_CASE("the explanations show how each result came about") {
    const struct {
        const char *name;
        Kind kind;
        double basePower;
        HeroModifiers hero;
        const NumberConvention &convention;
        std::string explanation;
    } rows[] = {
        {"direct damage", Kind::Damage, 40, hero(5, 0.1, 0.6), english,
         "Base power × level factor × bonuses\n40 × 1.5 × 1.7 = 102"},
        {"holy word's five, decimal comma", Kind::Damage, 40, hero(3, 0, 0, 0.4, true), german,
         "(Base power × level factor + 5) × bonuses\n(40 × 1,3 + 5) × 1,4 = 79,8"},
        {"lives", Kind::Power, 1, hero(1), english,
         "Base power × level factor × bonuses\n1 × 1.1 × 1 = 1.1"},
        {"creatures, before and after the cut", Kind::Count, 4.54, hero(5, 0.1, 0.6), german,
         "Base power × level factor × bonuses, cut to whole creatures\n"
         "4,54 × 1,5 × 1,7 = 11,577 → 11"},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        // The same Kind dispatch as shown(), aimed at the three explanation functions.
        const std::string explanation =
            row.kind == Kind::Damage
                ? DirectDamageExplanation(row.basePower, row.hero, row.convention)
            : row.kind == Kind::Power
                ? SpellPowerExplanation(row.basePower, row.hero, row.convention)
                : CreatureCountExplanation(row.basePower, row.hero, row.convention);
        CHECK(explanation == row.explanation);
    }
}

// Lives are counted only for the two exact spell names. A different case, or no name at all, falls
// back to "Hitpoints:".
TEST_CASE("the caption says what a result counts") {
    const struct {
        const char *name;
        SpellList list;
        std::string_view spellname;
        std::string_view caption;
    } rows[] = {
        {"damage", SpellList::Damage, "Fireball", "Direct Damage:"},
        {"hit points", SpellList::Other, "Heal", "Hitpoints:"},
        {"guardian angel gives lives", SpellList::Other, "Guardian Angel", "Nr. of Lives:"},
        {"hand of death gives lives", SpellList::Other, "Hand of Death", "Nr. of Lives:"},
        {"lives by the exact name only", SpellList::Other, "guardian angel", "Hitpoints:"},
        {"other spells without a spell", SpellList::Other, "", "Hitpoints:"},
        {"creatures", SpellList::Summoning, "Summon Imp", "Creatures:"},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        CHECK(ResultCaption(row.list, row.spellname) == row.caption);
    }
}

// The name must match exactly: case counts, and trailing spaces are not trimmed.
TEST_CASE("holy word is the one spell with the fixed bonus") {
    CHECK(IsHolyWordSpell("Holy Word"));
    CHECK_FALSE(IsHolyWordSpell("Holy Shout"));
    CHECK_FALSE(IsHolyWordSpell("holy word"));
    CHECK_FALSE(IsHolyWordSpell("Holy Word "));
}
