/*
 * Checks figures as the text the page shows, read exactly into ShownDecimal rather than as
 * doubles. It covers kills on a stack of creatures, the stack fields' rule and the difference
 * between two figures. It then drives Comparison, which holds hero A, an optional hero B and a
 * stack: copying A into B, sharing the selected spells, swapping, taking another link's hero and
 * building the compared tables. It also checks the link fragment, which must open back to itself
 * when written under one convention and read under another.
 */
#include "calculation/comparison.h"
#include "calculation/shown_decimal.h"
#include "tests/core/conventions.h"
#include "tests/core/printing.h"

#include <string>
#include <vector>

using namespace arvandel;
using namespace arvandel::test;

namespace {

// minusSign as a std::string, so rows can build texts with + for the convention that writes its
// own minus sign.
const std::string minus(minusSign);

// Level 5, magic skill 3, artefact 10 %: Fireball shows 102, from the double
// 102.00000000000001.
const std::string fireball = "level=5&magic=3&artefact=10&damage=Fireball";

} // namespace

// Every figure the page shows reads back to its own digits: nothing is lost or invented on the
// way into decimal arithmetic.
TEST_CASE("a shown figure's digits are read exactly") {
    // The values range from a whole number with float residue to the largest double, and include
    // both zeros and values at and below the least digit shown. Each is formatted, read back, and
    // must give the same text.
    const struct {
        const char *name;
        double value;
    } rows[] = {
        {"a whole number", 102.00000000000001},
        {"a fraction", 79.8},
        {"a negative fraction", -0.1},
        {"fifteen digits", 123456789.012345},
        {"the least shown", 1e-15},
        {"below the least digit shown", 4e-16},
        {"the largest shown", 1.7976931348623157e308},
        {"zero", 0},
        {"negative zero", -0.0},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        // Each value runs once under a decimal point and once under a comma with its own minus
        // sign.
        for (const NumberConvention *convention : {&english, &commaAndMinusSign}) {
            const std::string shown = FormatNumber(row.value, *convention);
            const std::optional<ShownDecimal> read = ShownDecimal::read(shown, *convention);
            REQUIRE(read);
            CHECK(read->text(*convention) == shown);
            // What division by a whole number leaves adds back up to the figure.
            if (read->isNegative())
                continue;
            const WholeDivision divided = read->dividedWhole(34);
            // dividedWhole gives a quotient and a remainder, and the remainder must stay below the
            // divisor.
            CHECK(divided.remainder < ShownDecimal(34));
            // (figure - remainder) / 34 has no digit beyond the quotient's.
            CHECK((*read - divided.remainder).dividedBy(ShownDecimal(34), 40) == divided.quotient);
        }
    }
}

// In the second row, 79.8 ÷ 25 is 3 with 4.8 over, so the top creature keeps 25 − 4.8 = 20.2.
// Damage reaching count × hit points kills all. Zero or negative damage kills none. The least
// fraction shown leaves 999999 − 0.000000000000001 = 999998.999999999999999.
TEST_CASE("a stack's kills follow the damage as shown, exactly") {
    const struct {
        const char *name;
        const NumberConvention &convention;
        std::string damage;
        Stack stack;
        std::string text, kept, wounded, explanation;
        std::int32_t killed;
    } rows[] = {
        {"an exact multiple",
         english,
         "102",
         {34, 10},
         "Kills: 3 of 10",
         "",
         "none wounded",
         "102 ÷ 34 = 3, none wounded",
         3},
        {"a fraction kept",
         english,
         "79.8",
         {25, 10},
         "Kills: 3 of 10",
         "20.2",
         "the top creature keeps 20.2 hit points",
         "79.8 ÷ 25 = 3 and 4.8 over, the top creature keeps 20.2",
         3},
        {"a decimal comma",
         german,
         "79,8",
         {25, 10},
         "Kills: 3 of 10",
         "20,2",
         "the top creature keeps 20,2 hit points",
         "79,8 ÷ 25 = 3 and 4,8 over, the top creature keeps 20,2",
         3},
        {"exactly the whole stack",
         english,
         "340",
         {34, 10},
         "Kills: all 10",
         "",
         "",
         "340 ÷ 34 = 10, all 10 killed",
         10},
        {"more than the whole stack",
         german,
         "5280",
         {34, 10},
         "Kills: all 10",
         "",
         "",
         "5280 ÷ 34 = 155, all 10 killed",
         10},
        {"one creature, not killed",
         english,
         "0.5",
         {1, 1},
         "Kills: 0 of 1",
         "0.5",
         "the top creature keeps 0.5 hit points",
         "0.5 ÷ 1 = 0 and 0.5 over, the top creature keeps 0.5",
         0},
        {"one creature, killed",
         english,
         "1",
         {1, 1},
         "Kills: all 1",
         "",
         "",
         "1 ÷ 1 = 1, all 1 killed",
         1},
        {"the least fraction shown kills nothing and keeps its digits",
         english,
         "0.000000000000001",
         {999999, 999999},
         "Kills: 0 of 999999",
         "999998.999999999999999",
         "the top creature keeps 999998.999999999999999 hit points",
         "0.000000000000001 ÷ 999999 = 0 and 0.000000000000001 over, the top creature keeps "
         "999998.999999999999999",
         0},
        {"the largest damage shown",
         english,
         "179769313486231" + std::string(294, '0'),
         {999999, 999999},
         "Kills: all 999999",
         "",
         "",
         "",
         999999},
        {"no damage",
         english,
         "0",
         {34, 10},
         "Kills: 0 of 10",
         "",
         "none wounded",
         "0 ÷ 34 = 0, none wounded",
         0},
        {"a negative damage, with a minus sign of its own",
         commaAndMinusSign,
         minus + "2,5",
         {34, 10},
         "Kills: 0 of 10",
         "",
         "none wounded",
         minus + "2,5 is no damage, none wounded",
         0},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        const std::optional<Kills> kills = KillsOf(row.damage, row.stack, row.convention);
        REQUIRE(kills);
        CHECK(kills->text == row.text);
        CHECK(kills->killed == row.killed);
        // all holds exactly when every creature of the stack is killed.
        CHECK(kills->all == (row.killed == row.stack.count));
        CHECK(kills->kept == row.kept);
        CHECK(kills->wounded == row.wounded);
        // An empty expected explanation skips that check, as for the largest damage.
        if (!row.explanation.empty())
            CHECK(kills->explanation == row.explanation);
    }
    // Empty text, or a comma under the point convention, is no number, so no kills are given.
    CHECK_FALSE(KillsOf("", {34, 10}, english));
    CHECK_FALSE(KillsOf("79,8", {34, 10}, english));
}

// Fireball's double is just above 102, yet the kills come from the shown 102. That divides by 34
// exactly: 3 killed, none wounded.
TEST_CASE("a shown 102 kills exactly 3 of 34 hit points, though its double is larger") {
    Comparison comparison(german);
    comparison.restore(fireball + "&target-hp=34&target-count=10");
    REQUIRE(comparison.heroA().result(SpellList::Damage).result == "102");
    const std::optional<Kills> kills = comparison.kills(HeroSide::A);
    REQUIRE(kills);
    CHECK(kills->text == "Kills: 3 of 10");
    CHECK(kills->wounded == "none wounded");
    CHECK(kills->explanation == "102 ÷ 34 = 3, none wounded");
    // The damage table's row of the selected spell says the same.
    const auto tables = comparison.spellTables(SpellOrder::Catalogue);
    // The table's Fireball row must report the same kills as the group.
    for (const ComparedRow &row : tables[0].rows) {
        if (row.a.spellname == "Fireball") {
            REQUIRE(row.killsA);
            CHECK(row.killsA->text == "Kills: 3 of 10");
        }
    }
}

// Blanks and tabs around the digits are trimmed, and blank text is taken as no value. The value
// must lie from 1 to 999999 with no sign. 000034 is taken while 0000034 is not. Fullwidth digits
// and a trailing newline are refused.
TEST_CASE("a stack field takes a whole number from 1 to 999999, or nothing") {
    const struct {
        const char *text;
        bool taken;
        std::optional<std::int32_t> value;
    } rows[] = {
        {"34", true, 34},
        {" \t34  ", true, 34},
        {"999999", true, 999999},
        {"1", true, 1},
        {"000034", true, 34},
        {"", true, std::nullopt},
        {"   ", true, std::nullopt},
        {"34,0", false, std::nullopt},
        {"34.0", false, std::nullopt},
        {"3 4", false, std::nullopt},
        {"+34", false, std::nullopt},
        {"-34", false, std::nullopt},
        {"0", false, std::nullopt},
        {"1000000", false, std::nullopt},
        {"0000034", false, std::nullopt},
        {"1e30", false, std::nullopt},
        {"1234567890123456789012345678901234567890", false, std::nullopt},
        {"３４", false, std::nullopt},
        {"34\n", false, std::nullopt},
    };
    for (const auto &row : rows) {
        INFO('"' << row.text << '"');
        const std::optional<StackEntry> entry = StackRule(row.text);
        CHECK(entry.has_value() == row.taken);
        if (entry)
            CHECK(entry->value == row.value);
    }
}

TEST_CASE("a rejected stack text keeps the value in use and says so") {
    Comparison comparison(english);
    CHECK_FALSE(comparison.typeStack(StackField::HitPoints, "34.0"));
    // The hint names what the figures use. With no accepted value, no stack is used; after 34 is
    // accepted, the refused 1e30 leaves 34 in use.
    CHECK(comparison.stackHint(StackField::HitPoints) ==
          "Not a value this field takes; no stack is used. Type a whole number from 1 to 999999.");
    CHECK(comparison.typeStack(StackField::HitPoints, "34"));
    CHECK(comparison.stackHint(StackField::HitPoints).empty());
    // A stack needs both fields, so with only the hit points set, stack() is empty.
    CHECK_FALSE(comparison.stack()); // the count is still empty
    CHECK(comparison.typeStack(StackField::Count, "10"));
    CHECK_FALSE(comparison.typeStack(StackField::HitPoints, "1e30"));
    CHECK(comparison.stackText(StackField::HitPoints) == "1e30");
    CHECK(comparison.acceptedStackText(StackField::HitPoints) == "34");
    CHECK(comparison.stackHint(StackField::HitPoints) ==
          "Not a value this field takes; the figures still use 34. Type a whole number from 1 "
          "to 999999.");
    REQUIRE(comparison.stack());
    CHECK(comparison.stack()->hitPoints == 34);
    CHECK(comparison.kills(HeroSide::A)->text == "Kills: 0 of 10"); // 22 damage
    // Emptied, the field gives no stack.
    CHECK(comparison.typeStack(StackField::Count, " "));
    // A blank count is taken as empty, which removes the stack and with it the kills.
    CHECK_FALSE(comparison.stack());
    CHECK_FALSE(comparison.kills(HeroSide::A));
}

// Difference writes B − A with its sign. When A is not zero, it adds that change as a percentage
// of A's size, to one decimal, rounded half away from zero. For example, 7 → 16 gives +9 and 9 / 7
// = 128.57 → 128.6 %, while 160 → 159.92 gives −0.08 / 160 = −0.05 → −0.1 %. A text that is no
// number gives an empty result.
TEST_CASE("the difference of two shown figures") {
    const struct {
        const char *name;
        const NumberConvention &convention;
        std::string a, b, difference;
    } rows[] = {
        {"more", english, "48", "60", "+12 (+25 %)"},
        {"less, with a hyphen-minus", english, "30", "27", "-3 (-10 %)"},
        {"less, with a minus sign of its own and a decimal comma", commaAndMinusSign, "30", "26,7",
         minus + "3,3 (" + minus + "11 %)"},
        {"a percentage with a fraction", german, "8", "9", "+1 (+12,5 %)"},
        {"a percentage rounded half away from zero, up", english, "16", "18", "+2 (+12.5 %)"},
        {"one decimal, half away from zero", english, "2000", "2001", "+1 (+0.1 %)"},
        {"below half a tenth rounds to 0", english, "2001", "2000", "-1 (0 %)"},
        {"half a tenth, negative, away from zero", english, "2000", "1999", "-1 (-0.1 %)"},
        {"half a tenth exactly, negative", english, "160", "159.92", "-0.08 (-0.1 %)"},
        {"zero", english, "102", "102", "0 (0 %)"},
        {"a negative figure's percentage is of its size", english, "-4", "-2", "+2 (+50 %)"},
        {"A is zero: no percentage", english, "0", "2", "+2"},
        {"A is zero, and so is B", german, "0", "0", "0"},
        {"whole creatures", english, "7", "16", "+9 (+128.6 %)"},
        {"no float residue", english, "0.3", "0.1", "-0.2 (-66.7 %)"},
        {"more than 15 digits are rounded to 15, half away from zero", english, "1.5",
         "1000000000000000", "+999999999999999 (+66666666666666566.7 %)"},
        {"no exponent", english, "0.000000000000001", "0.000000000000002",
         "+0.000000000000001 (+100 %)"},
        {"a text that is no number", english, "1,5", "2", ""},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        CHECK(Difference(row.a, row.b, row.convention) == row.difference);
    }
}

TEST_CASE("hero B starts as a copy of hero A and shares the selected spells") {
    Comparison comparison(english);
    comparison.restore(fireball);
    // Without comparing there is no hero B: typing into B is refused, and the announcement is hero
    // A's alone.
    CHECK_FALSE(comparison.comparing());
    CHECK_FALSE(comparison.type(HeroSide::B, HeroField::Level, "7"));
    const std::string announcement = comparison.heroA().announcement();
    CHECK(comparison.announcement() == announcement);

    // compare(true) makes hero B a copy of A, so their fragments match and every difference is 0
    // (0 %).
    comparison.compare(true);
    REQUIRE(comparison.heroB() != nullptr);
    CHECK(comparison.heroB()->fragment() == comparison.heroA().fragment());
    CHECK(comparison.announcement() ==
          announcement + " Second hero: Fireball 102, the same; Bind Wound 76.5, the same; "
                         "Raise Skeletons 16, the same.");
    for (const ComparedRow &group : comparison.groups())
        CHECK(group.difference == "0 (0 %)");

    CHECK(comparison.type(HeroSide::B, HeroField::Level, "7"));
    // The spell choice is shared, so it selects Heal for both heroes. With B at level 7, B's
    // Fireball is 40 × 1.7 × 1.7 = 115.6 against A's 102, and B's Heal 50 × 1.7 × 1.7 = 144.5
    // against A's 127.5.
    CHECK(comparison.chooseSpell(SpellList::Other, "Heal"));
    CHECK(comparison.heroB()->result(SpellList::Other).spellname == "Heal");
    CHECK(comparison.announcement() ==
          "Fireball, Direct Damage: 102. Heal, Hitpoints: 127.5. Raise Skeletons, Creatures: 16. "
          "Second hero: Fireball 115.6, 13.6 more; Heal 144.5, 17 more; Raise Skeletons 19, 3 "
          "more.");
    const auto groups = comparison.groups();
    CHECK(groups[0].a.result == "102");
    CHECK(groups[0].resultB == "115.6");
    // The change is 13.6 / 102 = 13.33 %, shown as 13.3 %.
    CHECK(groups[0].difference == "+13.6 (+13.3 %)");
    CHECK(groups[2].difference == "+3 (+18.8 %)"); // whole creatures, 16 and 19

    // Swapping makes the level-7 hero A, so the differences turn: −13.6 / 115.6 = −11.76 → −11.8
    // %.
    comparison.swapHeroes();
    CHECK(comparison.heroA().acceptedText(HeroField::Level) == "7");
    CHECK(comparison.groups()[0].difference == "-13.6 (-11.8 %)");
    CHECK(comparison.announcement().ends_with("Raise Skeletons 16, 3 less."));

    // compare(false) drops hero B. The announcement and summary are A's alone, and A is now level
    // 7 after the swap.
    comparison.compare(false);
    CHECK(comparison.heroB() == nullptr);
    CHECK(comparison.announcement() == comparison.heroA().announcement());
    CHECK(comparison.summary() == "Level 7, magic 3, sorcery 0");
}

TEST_CASE("another link's hero is compared as hero B, the spells and the stack kept") {
    Comparison comparison(english);
    comparison.restore(fireball + "&target-hp=34&target-count=10");
    // compareWith takes only the other link's hero fields for hero B. Its missing magic is 0, not
    // A's 3. Its damage spell and target-hp are ignored, so Fireball and the stack of 34 stay.
    comparison.compareWith("level=7&sorcery=2&grail=5&damage=Lightning&target-hp=1");
    REQUIRE(comparison.heroB() != nullptr);
    CHECK(comparison.heroB()->acceptedText(HeroField::Level) == "7");
    CHECK(comparison.heroB()->skill(HeroSkill::Magic) == "0");
    CHECK(comparison.heroB()->skill(HeroSkill::Sorcery) == "2");
    CHECK(comparison.heroB()->acceptedText(HeroField::Grail) == "5");
    CHECK(comparison.heroB()->result(SpellList::Damage).spellname == "Fireball");
    CHECK(comparison.heroA().acceptedText(HeroField::Level) == "5");
    CHECK(comparison.acceptedStackText(StackField::HitPoints) == "34");
}

TEST_CASE("the tables compare every spell, ordered by hero A") {
    // Hero B at level 6 is stronger in every spell, so no difference is negative. Kills exist only
    // for the damage list.
    Comparison comparison(german);
    comparison.restore(fireball + "&b-level=6&target-hp=34&target-count=10");
    const auto tables = comparison.spellTables(SpellOrder::StrongestFirst);
    const auto plainTables = comparison.heroA().spellTables(SpellOrder::StrongestFirst);
    for (const SpellList list : spellLists) {
        const auto &rows = tables[static_cast<std::size_t>(list)].rows;
        const auto &plainRows = plainTables[static_cast<std::size_t>(list)].rows;
        REQUIRE(rows.size() == plainRows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            INFO(rows[i].a.spellname);
            CHECK(rows[i].a.spellname == plainRows[i].spellname);
            CHECK_FALSE(rows[i].resultB.empty());
            CHECK_FALSE(rows[i].difference.empty());
            CHECK_FALSE(rows[i].difference.starts_with('-'));
            CHECK(rows[i].killsA.has_value() == (list == SpellList::Damage));
            CHECK(rows[i].killsB.has_value() == (list == SpellList::Damage));
        }
    }
    // Fireball: 102 at level 5, 108,8 at level 6; both kill 3 of 34 hit points.
    const ComparedRow group = comparison.groups()[0];
    // Fireball at level 6 is 40 × 1.6 × 1.7 = 108,8, so the difference is +6,8 and 6,8 / 102 =
    // 6,67 → 6,7 %. 108,8 ÷ 34 is 3 with 6,8 over, so the top creature keeps 27,2, and the kills
    // differ by 0.
    CHECK(group.resultB == "108,8");
    CHECK(group.difference == "+6,8 (+6,7 %)");
    CHECK(group.killsB->text == "Kills: 3 of 10");
    CHECK(group.killsB->kept == "27,2");
    CHECK(group.killsDifference == "0 (0 %)");
}

TEST_CASE("a comparison's link lists hero A, hero B and the stack, and opens to them") {
    // Hero A's keys in the order every written link lists them.
    const std::string heroA = "level=5&magic=3&sorcery=0&artefact=10&class=0&grail=0&"
                              "damage=Fireball&spell=Bind%20Wound&summon=Raise%20Skeletons";
    // Written links list hero A, then the six b- keys, then target-hp and target-count. Any b- key
    // of a hero field opens comparing, whatever its value. A missing or refused b- key takes A's
    // value. A stack field is written once its value passes StackRule, even when the other field
    // is missing.
    const struct {
        const char *name;
        const NumberConvention &writer;
        const NumberConvention &reader;
        std::string opened;
        std::string written;
        bool comparing;
    } rows[] = {
        {"an old link opens as it did, without a second hero", english, german, heroA, heroA,
         false},
        {"every key, in order", german, english,
         heroA + "&b-level=7.5&b-magic=1&b-sorcery=5&b-artefact=0&b-class=12.5&b-grail=-0&"
                 "target-hp=34&target-count=10",
         heroA + "&b-level=7.5&b-magic=1&b-sorcery=5&b-artefact=0&b-class=12.5&b-grail=-0&"
                 "target-hp=34&target-count=10",
         true},
        {"keys in another order are written in order, the stack's value as its digits",
         commaAndMinusSign, english, "target-count=%2010%20&b-grail=3&" + heroA + "&target-hp=0034",
         heroA + "&b-level=5&b-magic=3&b-sorcery=0&b-artefact=10&b-class=0&b-grail=3&"
                 "target-hp=34&target-count=10",
         true},
        {"a missing b- key takes hero A's value", english, english, heroA + "&b-magic=5",
         heroA + "&b-level=5&b-magic=5&b-sorcery=0&b-artefact=10&b-class=0&b-grail=0", true},
        {"any b- key opens comparing, whatever its value", english, english,
         heroA + "&b-level=abc&b-sorcery=9",
         heroA + "&b-level=5&b-magic=3&b-sorcery=0&b-artefact=10&b-class=0&b-grail=0", true},
        {"a b- key's value goes through the field's rule", english, english,
         heroA + "&b-level=71&b-class=101&b-artefact=100",
         heroA + "&b-level=5&b-magic=3&b-sorcery=0&b-artefact=100&b-class=0&b-grail=0", true},
        {"other b- keys are unknown keys", english, english, heroA + "&b-damage=Inferno&b-=1",
         heroA, false},
        {"the first of a repeated key counts", english, english,
         heroA + "&b-level=3&b-level=4&target-hp=6&target-hp=7&target-count=2",
         heroA + "&b-level=3&b-magic=3&b-sorcery=0&b-artefact=10&b-class=0&b-grail=0&"
                 "target-hp=6&target-count=2",
         true},
        {"a stack field's value out of its rule is passed over", english, english,
         heroA + "&target-hp=1e30&target-count=34.0", heroA, false},
        {"a stack of one field only", english, english,
         heroA + "&target-hp=1234567890123456789012345678901234567890&target-count=999999",
         heroA + "&target-count=999999", false},
        {"hostile bytes", english, english,
         heroA + "&b-level=%00%FF&target-hp=%3Cb%3E&target-count=-5&b-%",
         heroA + "&b-level=5&b-magic=3&b-sorcery=0&b-artefact=10&b-class=0&b-grail=0", true},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        Comparison written(row.writer);
        written.restore(row.opened);
        CHECK(written.comparing() == row.comparing);
        const std::string link = written.fragment();
        CHECK(link == row.written);

        Comparison opened(row.reader);
        // Reading the written link must reproduce it exactly, with the same comparing state,
        // heroes and stack values, whatever the two conventions.
        opened.restore(link);
        CHECK(opened.fragment() == link);
        CHECK(opened.comparing() == row.comparing);
        CHECK(opened.heroA().hero() == written.heroA().hero());
        if (row.comparing)
            CHECK(opened.heroB()->hero() == written.heroB()->hero());
        for (const StackField field : stackFields)
            CHECK(opened.stackValue(field) == written.stackValue(field));
    }
}

TEST_CASE("links that open no comparison open as the calculator opens them") {
    // The links here have empty, repeated, unknown, empty-named and valueless keys, a comma level
    // and a plus in a name. None of them opens a comparison, so the comparison must write and
    // announce as the plain calculator does.
    for (const std::string &link :
         {std::string(), fireball, std::string("level=3&level=4&colour=red&&=5&level"),
          std::string("level=12,5&damage=Holy+Word")}) {
        INFO(link);
        Calculator calculator(german);
        calculator.restore(link);
        Comparison comparison(german);
        comparison.restore(link);
        CHECK_FALSE(comparison.comparing());
        CHECK(comparison.fragment() == calculator.fragment());
        CHECK(comparison.announcement() == calculator.announcement());
    }
}
