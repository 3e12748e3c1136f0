// Writes the table of the differential test to standard output: rows of random inputs, each
// with what the native core makes of them. The page's core module, run in Node.js on the same
// inputs, must write the same bytes (web/tests/differential.test.mjs).
//   arvandel_differential_table [ROWS] [SEED]      (10000 rows, seed 2026 by default)
// One row is one line: the inputs as JSON, a tab, the outputs as JSON. The inputs are a number
// convention and steps for a fresh calculator: ["type", field, text] (a hero's field, hero B's
// "b-level", or a stack's "target-hp"), ["skill", list, level], ["spell", list, name],
// ["compare", on], ["swap"], ["restore", fragment]. The outputs are each step's answer (null
// for the steps that answer nothing), whether the calculator compares, the fields' texts as
// typed and as accepted (hero B's too while comparing), the skills, the stack's fields with
// their hints, the three results with hero B's, the differences and the kills, the
// announcement, the fragment and the set-up's summary, and on some rows the every-spell tables
// in both orders. The JSON is written as JavaScript's JSON.stringify writes it, so that both
// sides can be compared byte for byte.
#include "calculation/comparison.h"
#include "web/tests/json_text.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using arvandel::Calculator;
using arvandel::Comparison;
using arvandel::HeroSide;
using arvandel::NumberConvention;
using arvandel::SpellList;

// Names the page's module uses for the fields and lists, in the order of the enums.
constexpr std::array<std::string_view, 4> fieldNames{"level", "artefact", "class", "grail"};
constexpr std::array<std::string_view, 2> skillNames{"magic", "sorcery"};
constexpr std::array<std::string_view, 3> spellListNames{"damage", "spell", "summon"};

constexpr std::string_view secondHero = "b-";

constexpr std::string_view minusSign = "\u2212";

// The conventions a browser's language gives: the decimal point or comma, and the ASCII minus,
// U+2212 (Swedish, say) or a minus led by the Arabic letter mark.
const std::array<NumberConvention, 5> conventions{{
    {".", "-"},
    {",", "-"},
    {",", std::string(minusSign)},
    {".", std::string(minusSign)},
    {"\u066B", "\u061C-"},
}};

// Texts at the edges of the rules, written with "." and "-"; a row's convention is put in
// place of those in some of them.
const std::vector<std::string> hardTexts{
    "70.99999999999999",
    "100.9999999999999",
    "70.5",
    "70.49999999999999",
    "71",
    "0.5",
    "1.5",
    "2.5",
    "0.49999999999999994",
    "-0",
    "-0.0",
    "0",
    "00012",
    "100",
    "101",
    "100.00000000000001",
    "-1",
    "32767",
    "32768",
    "-32769",
    "1e5",
    "1E5",
    "5.",
    ".5",
    "-.5",
    "+5",
    "",
    " ",
    " 5",
    "5 ",
    "\t5",
    "1,000",
    "1 000",
    "1'000",
    "0x10",
    "inf",
    "nan",
    "abc",
    "-",
    ".",
    ",",
    "\u2212",
    "\u22125",
    "\u22120", // a minus sign (U+2212) and "0"
    "--5",
    "5-",
    "\u0661\u0662", // Arabic-Indic digits
    "\uFF15",       // a full-width five
    "12\u066B5",    // the Arabic decimal separator
    "\u061C-12",    // the Arabic minus
    std::string(400, '9'),
    "1" + std::string(308, '0'),
    "1" + std::string(309, '0'),
    "0." + std::string(330, '0') + "1",
    "12.5" + std::string(200, '0'),
    "\xC3\xA9",      // "é"
    "5\xE2\x80\x8B", // with a zero-width space
};

// Texts for a stack's fields: whole numbers at the edges of the range, and what is rejected.
const std::vector<std::string> stackTexts{
    "34",  "10",   "1",    "999999", "1000000", "0",    " 25 ",
    "\t7", "34,0", "34.0", "-3",     "+3",      "1e30", std::string(40, '9'),
    "",    " ",    "007",  "\u0663", "12a",
};

class Row {
public:
    explicit Row(std::mt19937_64 &random) : random(random) {}

    std::uint64_t below(std::uint64_t n) { return random() % n; }
    bool chance(unsigned percent) { return below(100) < percent; }
    template <typename List> const auto &pick(const List &list) { return list[below(list.size())]; }

    // A text with the row's convention's separator and minus sign in place of "." and "-".
    static std::string convert(std::string_view text, const NumberConvention &to) {
        std::string out;
        for (const char c : text)
            out += c == '.' ? to.decimal : c == '-' ? to.minus : std::string(1, c);
        return out;
    }

    // A number of varied size and precision, with "." and "-".
    std::string number() {
        std::string text;
        if (chance(15))
            text += '-';
        const int digits = static_cast<int>(below(chance(10) ? 25 : 4)) + 1;
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('0' + below(10));
        if (chance(50)) {
            text += '.';
            const int decimals = static_cast<int>(below(chance(10) ? 20 : 3)) + 1;
            for (int i = 0; i < decimals; ++i)
                text += static_cast<char>('0' + below(10));
        }
        return text;
    }

    // What a user might type into a field under `numbers`.
    std::string fieldText(const NumberConvention &numbers) {
        const std::uint64_t kind = below(100);
        if (kind < 30)
            return convert(number(), numbers);
        if (kind < 40)
            return number(); // "." and "-", whatever the convention
        if (kind < 55)
            return pick(hardTexts);
        if (kind < 75)
            return convert(pick(hardTexts), numbers);
        if (kind < 85) {
            const std::string text = convert(std::to_string(below(120)), numbers);
            return chance(50) ? text : text + numbers.decimal + std::to_string(below(1000));
        }
        // Something else typed among the characters (never inside one: a field holds text).
        std::string text = convert(number(), numbers);
        const std::array<std::string_view, 8> junk{"a", " ", ".", ",", "-", "\u2212", "e", "%"};
        std::size_t at = below(text.size() + 1);
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
        text.insert(at, pick(junk));
        return text;
    }

    std::string skillLevel() {
        static const std::array<std::string_view, 10> odd{"6",  "",  "-1",      "3.0", " 3",
                                                          "03", "x", "\u22120", "5 ",  "2,0"};
        return chance(85) ? std::to_string(below(6)) : std::string(pick(odd));
    }

    std::string spellName(const Calculator &calculator, SpellList list) {
        const SpellList from = chance(10) ? pick(arvandel::spellLists) : list;
        std::string name = pick(calculator.spells(from));
        if (chance(5))
            name += ' ';
        else if (chance(5))
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        else if (chance(3))
            name.clear();
        return name;
    }

    // Link text: most bytes as %XX, some ASCII left bare, as a hand-edited link has them (a
    // browser's address encodes every other byte).
    std::string encoded(std::string_view text) {
        static constexpr std::string_view hex = "0123456789ABCDEF";
        std::string out;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                               (c >= '0' && c <= '9') || c == '-' || c == '.';
            if (plain && !chance(5)) {
                out += c;
            } else if (!plain && byte < 0x80 && c != '&' && c != '=' && c != '%' && chance(10)) {
                out += c;
            } else {
                out += '%';
                out +=
                    chance(50) ? hex[byte >> 4] : static_cast<char>(std::tolower(hex[byte >> 4]));
                out += hex[byte & 0xF];
            }
        }
        return out;
    }

    // Hero B's keys and the stack's, now and then, after a link's own.
    std::string moreKeys() {
        static const std::array<std::string_view, 6> heroKeys{"b-level",    "b-magic", "b-sorcery",
                                                              "b-artefact", "b-class", "b-grail"};
        std::string link;
        if (chance(35)) {
            const int items = static_cast<int>(below(4)) + 1;
            for (int i = 0; i < items; ++i) {
                const std::string_view key = pick(heroKeys);
                link += '&';
                link += key;
                link += '=';
                link += encoded(key == "b-magic" || key == "b-sorcery" ? skillLevel() : number());
            }
        }
        if (chance(35))
            link += "&target-hp=" + encoded(pick(stackTexts));
        if (chance(35))
            link += "&target-count=" + encoded(pick(stackTexts));
        return link;
    }

    // A link's fragment: some of the keys in any order, with values a link may hold, and now
    // and then something no link should.
    std::string fragment(const Calculator &calculator) {
        static const std::array<std::string_view, 14> keys{
            "level", "magic",  "sorcery", "artefact", "class", "grail",  "damage",
            "spell", "summon", "Level",   "lvl",      "",      "level ", "%6Cevel"};
        static const std::array<std::string_view, 7> broken{"%", "%2", "%zz", "%%", "+", "=", "&"};
        std::string link;
        const int items = static_cast<int>(below(10));
        for (int i = 0; i < items; ++i) {
            if (!link.empty() || chance(5))
                link += '&';
            const std::string_view key = below(10) < 8 ? keys[below(9)] : pick(keys);
            link += key;
            if (chance(5))
                continue; // a key without "="
            link += '=';
            std::string value;
            if (key == "magic" || key == "sorcery")
                value = skillLevel();
            else if (key == "damage" || key == "spell" || key == "summon")
                value = spellName(calculator, key == "damage"  ? SpellList::Damage
                                              : key == "spell" ? SpellList::Other
                                                               : SpellList::Summoning);
            else
                value = chance(80) ? (chance(70) ? number() : pick(hardTexts))
                                   : fieldText(pick(conventions));
            link += encoded(value);
            if (chance(3))
                link += pick(broken);
        }
        return link + moreKeys();
    }

private:
    std::mt19937_64 &random;
};

void appendKey(std::string &out, std::string_view key) {
    arvandel::appendJsonString(out, key);
    out += ':';
}

// Kills as the module's figures give them: null without a stack.
void appendKills(std::string &out, const std::optional<arvandel::Kills> &kills) {
    if (!kills) {
        out += "null";
        return;
    }
    out += '[';
    arvandel::appendJsonString(out, kills->text);
    out += ',';
    arvandel::appendJsonString(out, kills->wounded);
    out += ',';
    arvandel::appendJsonString(out, kills->explanation);
    out += ']';
}

// The outputs' state part, in the order the test writes it from the module's figures().
void appendState(std::string &out, const Comparison &comparison) {
    const bool comparing = comparison.comparing();
    out += comparing ? "\"comparing\":true" : "\"comparing\":false";
    std::vector<HeroSide> sides{HeroSide::A};
    if (comparing)
        sides.push_back(HeroSide::B);
    const auto prefix = [](HeroSide side) {
        return std::string(side == HeroSide::B ? secondHero : "");
    };
    out += ",\"fields\":{";
    bool first = true;
    for (const HeroSide side : sides) {
        const Calculator &hero = comparison.hero(side);
        for (std::size_t i = 0; i < arvandel::heroFields.size(); ++i) {
            if (!first)
                out += ',';
            first = false;
            appendKey(out, prefix(side) + std::string(fieldNames[i]));
            out += '[';
            arvandel::appendJsonString(out, hero.text(arvandel::heroFields[i]));
            out += ',';
            arvandel::appendJsonString(out, hero.acceptedText(arvandel::heroFields[i]));
            out += ']';
        }
    }
    out += "},\"skills\":{";
    first = true;
    for (const HeroSide side : sides) {
        for (std::size_t i = 0; i < arvandel::heroSkills.size(); ++i) {
            if (!first)
                out += ',';
            first = false;
            appendKey(out, prefix(side) + std::string(skillNames[i]));
            arvandel::appendJsonString(out, comparison.hero(side).skill(arvandel::heroSkills[i]));
        }
    }
    out += "},\"stack\":{";
    for (const arvandel::StackField field : arvandel::stackFields) {
        if (field != arvandel::stackFields.front())
            out += ',';
        appendKey(out, arvandel::LinkKey(field));
        out += '[';
        arvandel::appendJsonString(out, comparison.stackText(field));
        out += ',';
        arvandel::appendJsonString(out, comparison.acceptedStackText(field));
        out += ',';
        arvandel::appendJsonString(out, comparison.stackHint(field));
        out += ']';
    }
    out += "},\"results\":{";
    const auto groups = comparison.groups();
    for (std::size_t i = 0; i < arvandel::spellLists.size(); ++i) {
        if (i > 0)
            out += ',';
        const arvandel::SpellResult &shown = comparison.heroA().result(arvandel::spellLists[i]);
        const arvandel::ComparedRow &group = groups[i];
        appendKey(out, spellListNames[i]);
        out += '[';
        for (const std::string *part :
             {&shown.spellname, &shown.basePower, &shown.caption, &shown.result, &shown.explanation,
              &group.resultB, &group.difference}) {
            if (part != &shown.spellname)
                out += ',';
            arvandel::appendJsonString(out, *part);
        }
        out += ',';
        appendKills(out, group.killsA);
        out += ',';
        appendKills(out, group.killsB);
        out += ',';
        arvandel::appendJsonString(out, group.killsDifference);
        out += ']';
    }
    out += "},\"announcement\":";
    arvandel::appendJsonString(out, comparison.announcement());
    out += ",\"fragment\":";
    arvandel::appendJsonString(out, comparison.fragment());
    out += ",\"summary\":";
    arvandel::appendJsonString(out, comparison.summary());
}

void appendTables(std::string &out, const Comparison &comparison) {
    out += ",\"tables\":{";
    for (const auto order :
         {arvandel::SpellOrder::StrongestFirst, arvandel::SpellOrder::Catalogue}) {
        if (order == arvandel::SpellOrder::Catalogue)
            out += ',';
        appendKey(out, order == arvandel::SpellOrder::StrongestFirst ? "strongest" : "catalogue");
        out += '{';
        const auto tables = comparison.spellTables(order);
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (i > 0)
                out += ',';
            appendKey(out, spellListNames[i]);
            out += '[';
            for (std::size_t r = 0; r < tables[i].rows.size(); ++r) {
                const arvandel::ComparedRow &compared = tables[i].rows[r];
                const arvandel::EverySpellRow &row = compared.a;
                const std::string none;
                out += r > 0 ? ",[" : "[";
                for (const std::string *part :
                     {&row.spellname, &row.basePower, &row.result, &row.caption, &compared.resultB,
                      &compared.difference, compared.killsA ? &compared.killsA->text : &none,
                      compared.killsB ? &compared.killsB->text : &none,
                      &compared.killsDifference}) {
                    if (part != &row.spellname)
                        out += ',';
                    arvandel::appendJsonString(out, *part);
                }
                out += ']';
            }
            out += ']';
        }
        out += '}';
    }
    out += '}';
}

} // namespace

int main(int argc, char **argv) {
    const long rows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
    std::mt19937_64 random(seed);
    std::string out;
    for (long n = 0; n < rows; ++n) {
        Row row(random);
        const NumberConvention &numbers = row.pick(conventions);
        Comparison comparison(numbers);
        std::string inputs = "{\"decimal\":";
        arvandel::appendJsonString(inputs, numbers.decimal);
        inputs += ",\"minus\":";
        arvandel::appendJsonString(inputs, numbers.minus);
        inputs += ",\"steps\":[";
        std::string answers = "{\"answers\":[";
        const int steps = static_cast<int>(row.below(8)) + 1;
        for (int step = 0; step < steps; ++step) {
            if (step > 0) {
                inputs += ',';
                answers += ',';
            }
            const std::uint64_t kind = row.below(100);
            bool answer = false;
            // Hero B's inputs now and then, whether or not the calculator compares.
            const HeroSide side = row.chance(30) ? HeroSide::B : HeroSide::A;
            const std::string prefix(side == HeroSide::B ? secondHero : "");
            if (kind < 45 && row.chance(25)) {
                const arvandel::StackField field = row.pick(arvandel::stackFields);
                const std::string text =
                    row.chance(70) ? row.pick(stackTexts) : row.fieldText(numbers);
                answer = comparison.typeStack(field, text);
                inputs += "[\"type\",";
                arvandel::appendJsonString(inputs, arvandel::LinkKey(field));
                inputs += ',';
                arvandel::appendJsonString(inputs, text);
            } else if (kind < 45) {
                const std::size_t field = row.below(fieldNames.size());
                const std::string text = row.fieldText(numbers);
                answer = comparison.type(side, arvandel::heroFields[field], text);
                inputs += "[\"type\",";
                arvandel::appendJsonString(inputs, prefix + std::string(fieldNames[field]));
                inputs += ',';
                arvandel::appendJsonString(inputs, text);
            } else if (kind < 57) {
                const std::size_t list = row.below(skillNames.size());
                const std::string level = row.skillLevel();
                answer = comparison.chooseSkill(side, arvandel::heroSkills[list], level);
                inputs += "[\"skill\",";
                arvandel::appendJsonString(inputs, prefix + std::string(skillNames[list]));
                inputs += ',';
                arvandel::appendJsonString(inputs, level);
            } else if (kind < 64) {
                const bool on = row.chance(70);
                comparison.compare(on);
                inputs += on ? "[\"compare\",true]" : "[\"compare\",false]";
                answers += "null";
                continue;
            } else if (kind < 68) {
                comparison.swapHeroes();
                inputs += "[\"swap\"]";
                answers += "null";
                continue;
            } else if (kind < 80) {
                const std::size_t list = row.below(spellListNames.size());
                const std::string name =
                    row.spellName(comparison.heroA(), arvandel::spellLists[list]);
                answer = comparison.chooseSpell(arvandel::spellLists[list], name);
                inputs += "[\"spell\",";
                arvandel::appendJsonString(inputs, spellListNames[list]);
                inputs += ',';
                arvandel::appendJsonString(inputs, name);
            } else {
                // Half of the links come from another calculator, as a shared link does.
                std::string link;
                if (row.chance(50)) {
                    link = row.fragment(comparison.heroA());
                } else {
                    Comparison other(arvandel::plainConvention);
                    other.restore(row.fragment(comparison.heroA()));
                    link = other.fragment();
                }
                comparison.restore(link);
                inputs += "[\"restore\",";
                arvandel::appendJsonString(inputs, link);
                answers += "null";
                inputs += ']';
                continue;
            }
            answers += answer ? "true" : "false";
            inputs += ']';
        }
        const bool tables = n % 97 == 0;
        inputs += tables ? "],\"tables\":true}" : "],\"tables\":false}";
        answers += "],";
        appendState(answers, comparison);
        if (tables)
            appendTables(answers, comparison);
        answers += '}';
        out += inputs;
        out += '\t';
        out += answers;
        out += '\n';
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
