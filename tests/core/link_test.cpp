/*
 * Checks the calculator's link fragment. The first table types or chooses inputs in one
 * Calculator, writes its fragment(), restores that into a second Calculator under a possibly
 * different NumberConvention, and compares the hero, skills, spell names, results and accepted
 * texts. Later tables feed hand-written fragments to restore() and compare the announcement or the
 * fragment written back. Those tables cover bad numbers, unknown and repeated keys, escapes,
 * partial links and links already shared. The helpers split a fragment on '&' into items and drive
 * a Calculator from short "<key> <text>" steps.
 */
#include "calculation/calculator.h"
#include "tests/core/conventions.h"
#include "tests/core/printing.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace arvandel;
using namespace arvandel::test;

namespace {

// The announcement of an English Calculator after an empty restore, as the first row of the second
// table shows; rows whose inputs must be ignored expect exactly this.
const std::string startAnnouncement =
    "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7.";

// Splits on '&' and keeps empty items, so "a&&b" gives "a", "", "b" and an empty fragment gives
// one empty item, because the loop runs while start is at most the size.
std::vector<std::string> itemsOf(const std::string &fragment) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= fragment.size()) {
        // Past the last '&' find returns npos, and min clamps it to the size so the last item runs
        // to the end.
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        items.push_back(fragment.substr(start, end - start));
        // After the last item start becomes size + 1, which ends the loop; a trailing '&' still
        // yields a final empty item first.
        start = end + 1;
    }
    return items;
}

// Carries out "<key> <text>", the key being the link's name of a field or a list: a field's
// text is typed key by key (byte by byte), as a user types it; a list's item is chosen.
void perform(Calculator &calculator, std::string_view step) {
    // A step with no blank makes find return npos, so key is the whole step and blank + 1 wraps to
    // 0, making text the whole step as well; every step in the tables has a blank.
    const std::size_t blank = step.find(' ');
    const std::string_view key = step.substr(0, blank);
    const std::string_view text = step.substr(blank + 1);
    // Only the field loop returns once it matches; the skill and list loops go on, so each skill
    // or list whose key matches is acted on.
    for (const HeroField field : heroFields) {
        if (key == LinkKey(field)) {
            // Typing every prefix, "1", "12", "12x" for "level 12x", lets a rejected prefix follow
            // an accepted one, which the row expecting level=12 relies on.
            for (std::size_t length = 1; length <= text.size(); ++length)
                calculator.type(field, text.substr(0, length));
            return;
        }
    }
    for (const HeroSkill skill : heroSkills) {
        if (key == LinkKey(skill))
            calculator.chooseSkill(skill, text);
    }
    for (const SpellList list : spellLists) {
        if (key == LinkKey(list))
            calculator.chooseSpell(list, text);
    }
}

std::string convert(std::string_view text, const NumberConvention &from,
                    const NumberConvention &to) {
    // A text that does not parse under from becomes a readable marker instead of nullopt, so a
    // failing CHECK prints the text and two failures never compare equal as empty strings.
    return ConvertNumberText(text, from, to).value_or("(no number: " + std::string(text) + ")");
}

} // namespace

// A link opens to exactly the figures and inputs of the calculator that wrote it, perhaps
// under another convention.
TEST_CASE("a link opens to the same figures and inputs") {
    // A std::string copy, so the sign can be joined with + into the step strings below.
    const std::string minus(minusSign);
    const struct {
        const char *name;
        const NumberConvention &writer;
        const NumberConvention &reader;
        std::vector<std::string> steps;
        std::vector<std::string> link; // some of the link's items, exactly
        std::string damage;            // the writer's direct damage, with a point
    } rows[] = {
        {"nothing typed", english, german, {}, {"level=1", "artefact=0"}, "22"},
        {"a rejected text after an accepted one keeps the accepted one",
         english,
         english,
         {"level 12x", "artefact 5%"},
         {"level=12", "artefact=5"},
         "46.2"},
        {"70.99999999999999 is level 71 and stays so",
         english,
         english,
         {"level 70.99999999999999"},
         {"level=70.99999999999999"},
         "162"},
        {"100.9999999999999 % stays below 101 %",
         english,
         english,
         {"grail 100.9999999999999"},
         {"grail=100.9999999999999"},
         "44.22"},
        {"0.5 is level 0", english, english, {"level 0.5"}, {"level=0.5"}, "20"},
        {"negative zero: a percentage takes it, the level does not",
         german,
         english,
         {"artefact -0", "level -0"},
         {"artefact=-0", "level=1"},
         "22"},
        {"an English page takes no decimal comma",
         english,
         german,
         {"level 12,5"},
         {"level=12"},
         "44"},
        {"a German page takes no decimal point",
         german,
         english,
         {"artefact 2.5"},
         {"artefact=2"},
         "22.44"},
        {"a German page writes, an English page opens",
         german,
         english,
         {"level 12,5", "class 33,3", "sorcery 2", "summon Summon Imp"},
         {"level=12.5", "class=33.3", "sorcery=2", "summon=Summon%20Imp"},
         "76.252"},
        {"a minus sign of its own is written as a hyphen-minus",
         commaAndMinusSign,
         english,
         {"artefact " + minus + "0", "class 12,5"},
         {"artefact=-0", "class=12.5"},
         "24.75"},
        {"a hyphen-minus opens as a minus sign of its own",
         english,
         commaAndMinusSign,
         {"artefact -0", "level 7.5"},
         {"artefact=-0", "level=7.5"},
         "36"},
        {"items a list does not hold are not chosen",
         english,
         english,
         {"damage Magic Fistzz", "magic 33", "spell Heal "},
         {"damage=Magic%20Fist", "magic=0", "spell=Bind%20Wound"},
         "22"},
    };
    // For each row: drive the writer, check its direct damage, check the listed link items, then
    // open the fragment under the reader and compare every figure and input.
    for (const auto &row : rows) {
        INFO(row.name);
        Calculator written(row.writer);
        for (const std::string &step : row.steps)
            perform(written, step);
        // Converting to plainConvention lets row.damage be written with a point whatever the
        // writer's convention, as "76.252" in the row the German page writes.
        CHECK(convert(written.result(SpellList::Damage).result, row.writer, plainConvention) ==
              row.damage);
        const std::string fragment = written.fragment();
        INFO("link " << fragment);
        const std::vector<std::string> items = itemsOf(fragment);
        // Only the listed items are checked, and each must equal one whole item of the split link;
        // the link's other items are left to the checks after restore.
        for (const std::string &item : row.link)
            CHECK(std::find(items.begin(), items.end(), item) != items.end());

        Calculator opened(row.reader);
        opened.restore(fragment);
        CHECK(opened.hero() == written.hero());
        for (const SpellList list : spellLists) {
            CHECK(opened.result(list).spellname == written.result(list).spellname);
            // The writer's result text is converted to the reader's convention before comparing,
            // so "12,5" from a German writer must open as "12.5" under English.
            CHECK(opened.result(list).result ==
                  convert(written.result(list).result, row.writer, row.reader));
        }
        for (const HeroSkill list : heroSkills)
            CHECK(opened.skill(list) == written.skill(list));
        for (const HeroField field : heroFields) {
            // Only accepted texts travel in a link.
            CHECK(opened.text(field) ==
                  convert(written.acceptedText(field), row.writer, row.reader));
            // After opening, the shown text equals the accepted one: no rejected text reaches the
            // reader.
            CHECK(opened.acceptedText(field) == opened.text(field));
        }
        // The reader writes the same fragment byte for byte whatever its convention, so the link's
        // numbers do not depend on either page's convention.
        CHECK(opened.fragment() == fragment);
    }
}

// Each fragment is restored into a fresh English Calculator and judged only by its announcement,
// so an ignored input shows as startAnnouncement.
TEST_CASE("a link's inputs go through the same rules as typed and chosen ones") {
    const struct {
        const char *name;
        std::string fragment;
        std::string announcement;
    } rows[] = {
        {"no fragment: the start-up state", "", startAnnouncement},
        {"level 5, magic skill 3, artefact 10 %: Fireball deals 102",
         "level=5&magic=3&artefact=10&damage=Fireball",
         "Fireball, Direct Damage: 102. Bind Wound, Hitpoints: 76.5. Raise Skeletons, "
         "Creatures: 16."},
        {"a level out of range is ignored as a typed one is", "level=71", startAnnouncement},
        {"text that is no number is ignored", "level=abc&grail=1e3", startAnnouncement},
        {"a decimal comma is no number in a link", "level=12,5", startAnnouncement},
        {"a spell that does not exist leaves the list as it is",
         "damage=Fire%20Storm&spell=magic%20fist", startAnnouncement},
        {"unknown keys and stray text are passed over", "colour=red&&=5&level", startAnnouncement},
        {"a skill beyond the list is ignored", "magic=9", startAnnouncement},
        {"the first of a repeated key counts", "level=3&level=4",
         "Magic Fist, Direct Damage: 26. Bind Wound, Hitpoints: 39. Raise Skeletons, "
         "Creatures: 8."},
        {"escaped bytes are decoded", "level=%35&damage=Holy%20Word",
         "Holy Word, Direct Damage: 65. Bind Wound, Hitpoints: 45. Raise Skeletons, "
         "Creatures: 9."},
        {"a plus is no blank", "damage=Holy+Word", startAnnouncement},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        Calculator calculator(english);
        calculator.restore(row.fragment);
        // Rows like "level=3&level=4" expect the figures of level 3, the first occurrence, and
        // "Holy+Word" expects no spell change because '+' stays a plus.
        CHECK(calculator.announcement() == row.announcement);
    }
}

// An escape is "%" and two hex digits in either case, one byte each; what is not a whole
// escape stays as it is. The link's inputs are read back from the fragment it writes.
TEST_CASE("a link's escapes decode to their bytes, and only whole escapes do") {
    const struct {
        std::string_view name; // printed as text when a row fails
        const NumberConvention &reader;
        std::string fragment;
        std::vector<std::string> link; // some of the items the opened calculator writes
    } rows[] = {
        {"hex letters in lower case in values",
         english,
         "level=12%2e5&damage=Spar%6bs",
         {"level=12.5", "damage=Sparks"}},
        {"hex letters in upper case in values",
         english,
         "level=12%2E5&damage=Spar%6Bs",
         {"level=12.5", "damage=Sparks"}},
        {"hex letters in lower case in keys",
         english,
         "%6cevel=5&s%6frcery=2",
         {"level=5", "sorcery=2"}},
        {"hex letters in upper case in keys",
         english,
         "%6Cevel=5&s%6Frcery=2",
         {"level=5", "sorcery=2"}},
        {"an escaped hyphen-minus is the link's minus, under a minus sign of its own too",
         commaAndMinusSign,
         "artefact=%2D0&class=%2d0",
         {"artefact=-0", "class=-0"}},
        // U+2212 in three escaped bytes: the link's numbers take only the hyphen-minus, even
        // for a reader that writes U+2212.
        {"an escaped minus sign U+2212 is no minus in a link",
         commaAndMinusSign,
         "artefact=%E2%88%920&class=%e2%88%920",
         {"artefact=0", "class=0"}},
        {"an escape cut short at the end of the link",
         english,
         "artefact=5&level=2%4",
         {"artefact=5", "level=1"}},
        {"a lone percent sign at the end of the link",
         english,
         "artefact=5&level=2%",
         {"artefact=5", "level=1"}},
    };
    // Each fragment is restored and then written back; the written items show how each escape
    // decoded, e.g. "12%2e5" read as 12.5 and written back as "level=12.5".
    for (const auto &row : rows) {
        INFO(row.name);
        Calculator calculator(row.reader);
        calculator.restore(row.fragment);
        const std::string written = calculator.fragment();
        INFO("written back as " << written);
        const std::vector<std::string> items = itemsOf(written);
        for (const std::string &item : row.link)
            CHECK(std::find(items.begin(), items.end(), item) != items.end());
    }
}

// The link records the accepted texts, not only the figures they give.
TEST_CASE("the link follows the accepted texts") {
    Calculator calculator(english);
    // Artefact 5 is accepted, and the link and announcement are kept as the baseline for the later
    // checks.
    calculator.type(HeroField::Artefact, "5");
    const std::string link = calculator.fragment();
    const std::string announcement = calculator.announcement();

    // A rejected text changes neither the figures nor the link.
    calculator.type(HeroField::Level, "12x");
    CHECK(calculator.fragment() == link);
    CHECK(calculator.announcement() == announcement);

    // The same figures from another text: the link changes, the figures do not.
    calculator.type(HeroField::Artefact, "5.0");
    CHECK(calculator.announcement() == announcement);
    // "5.0" gives the same figures as "5", yet the link carries the text as typed. The surrounding
    // '&' place artefact among the middle items, as in the shared links' key order.
    CHECK(calculator.fragment().find("&artefact=5.0&") != std::string::npos);
}

TEST_CASE("a link opened is written back as it came, and a partial one in full") {
    // A German reader, so restored texts are shown with a comma while the fragment keeps the
    // point.
    Calculator calculator(german);
    const std::string link = "level=7.5&magic=2&sorcery=0&artefact=-0&class=0&grail=100&"
                             "damage=Holy%20Word&spell=Heal&summon=Summon%20Imp";
    calculator.restore(link);
    // The link's "7.5" is shown as "7,5" on a German page.
    CHECK(calculator.text(HeroField::Level) == "7,5");
    CHECK(calculator.fragment() == link);

    // A partial link with an unknown key: only level changes. Every other input keeps the value
    // from the previous restore and is still written, and "colour" is not written at all.
    calculator.restore("level=3&colour=red");
    std::string expected = link;
    // The first "7.5" in the link is the level value, and its three characters become "3".
    expected.replace(expected.find("7.5"), 3, "3");
    CHECK(calculator.fragment() == expected);
}

// Links as the page writes them, which every link already shared must keep opening to.
TEST_CASE("shared links keep their figures") {
    // Links in the full form the page writes, each restored into an English Calculator. Each is
    // checked against its three results and against writing back unchanged.
    const struct {
        const char *name;
        std::string link;
        std::string damage, spell, summon;
    } rows[] = {
        {"fireball",
         "level=5&magic=3&sorcery=0&artefact=10&class=0&grail=0&damage=Fireball&"
         "spell=Bind%20Wound&summon=Raise%20Skeletons",
         "102", "76.5", "16"},
        {"holy word and lives",
         "level=3&magic=0&sorcery=2&artefact=0&class=0&grail=0&damage=Holy%20Word&"
         "spell=Guardian%20Angel&summon=Summon%20Imp",
         "79.8", "1.82", "43"},
        {"a half level, a negative zero and the largest percentage",
         "level=7.5&magic=2&sorcery=0&artefact=-0&class=0&grail=100&damage=Holy%20Word&"
         "spell=Heal&summon=Summon%20Imp",
         "184.8", "216", "103"},
        {"every input at its largest",
         "level=70&magic=5&sorcery=5&artefact=100&class=100&grail=100&damage=Disintegrate&"
         "spell=Guardian%20Angel&summon=Summon%20Faerie%20Dragons",
         "5280", "48", "27"},
        {"decimals",
         "level=12.5&magic=0&sorcery=2&artefact=0&class=33.3&grail=0&damage=Magic%20Fist&"
         "spell=Hand%20of%20Death&summon=Summon%20Imp",
         "76.252", "3.8126", "91"},
        {"level 0 and digits beyond the fifteenth",
         "level=0.5&magic=1&sorcery=0&artefact=12.5&class=0&grail=100.9999999999999&"
         "damage=Chain%20Lightning&spell=Mass%20Heal&summon=Summon%20Wassport",
         "186.8", "46.7", "3"},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        Calculator calculator(english);
        calculator.restore(row.link);
        CHECK(calculator.result(SpellList::Damage).result == row.damage);
        CHECK(calculator.result(SpellList::Other).result == row.spell);
        CHECK(calculator.result(SpellList::Summoning).result == row.summon);
        // Writing back unchanged includes texts like "-0" and "100.9999999999999", which carry
        // more than their value.
        CHECK(calculator.fragment() == row.link);
    }
}
