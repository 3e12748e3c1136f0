/*
 * Checks the catalogue built from spellTable(): a SpellCollection filled in table order and read
 * by 1-based index, exact-name lookup with findByName, and the refusal of duplicate and null
 * entries by add. It also checks how ListOf sorts the type codes into the three lists.
 */
#include "calculation/spell_lists.h"
#include "catalogue/spell_catalogue.h"

#include <array>
#include <doctest/doctest.h>
#include <string>
#include <vector>

using namespace arvandel;

namespace {

// Copies each table row into a new Spell and hands its ownership to the collection. REQUIRE fails
// the calling case if any add is refused, as a repeated name would be.
SpellCollection builtInCatalogue() {
    SpellCollection spells;
    for (const SpellRow &row : spellTable())
        REQUIRE(spells.add(std::make_unique<Spell>(
            Spell{std::string(row.SpellType), row.BasePower, std::string(row.Spellname)})));
    return spells;
}

} // namespace

TEST_CASE("the catalogue holds the 56 spells in table order") {
    const SpellCollection spells = builtInCatalogue();
    REQUIRE(spells.count() == 56);
    // Indexes are 1-based: 1 is the first entry and 56 the last. Names keep their catalogue
    // spelling.
    const struct {
        const char *name;
        std::ptrdiff_t index;
        std::string_view spellname;
        double basePower;
        std::string_view type;
    } rows[] = {
        {"first", 1, "Magic Fist", 20, "DD"},
        {"holy word", 5, "Holy Word", 40, "DD"},
        {"first other", 19, "Bind Wound", 30, "Sp"},
        {"first summon", 33, "Raise Skeletons", 6.66, "Sum"},
        {"leprechaum as spelled", 36, "Summon Leprechaum", 4.57, "Sum"},
        {"imp is twenty-four", 39, "Summon Imp", 24, "Sum"},
        {"wassport as spelled", 51, "Summon Wassport", 1.428, "Sum"},
        {"last", 56, "Summon Devils", 1.09, "Sum"},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        const Spell &spell = spells.item(row.index);
        CHECK(spell.Spellname == row.spellname);
        CHECK(spell.BasePower == row.basePower);
        CHECK(spell.SpellType == row.type);
    }
}

TEST_CASE("the categories split the catalogue eighteen, fourteen and twenty-four") {
    std::array<std::vector<std::string_view>, spellLists.size()> lists;
    for (const SpellRow &row : spellTable())
        lists[static_cast<std::size_t>(ListOf(row.SpellType))].push_back(row.Spellname);
    // The lists are bound in list order: damage, other, summoning.
    const auto &[damage, other, summon] = lists;
    CHECK(damage.size() == 18);
    CHECK(other.size() == 14);
    CHECK(summon.size() == 24);
    CHECK(damage.front() == "Magic Fist");
    CHECK(damage.back() == "Disintegrate");
    CHECK(other.front() == "Bind Wound");
    CHECK(other.back() == "Death Calls");
    CHECK(summon.front() == "Raise Skeletons");
    CHECK(summon.back() == "Summon Devils");
    // Any code but the first two is a summoning spell.
    CHECK(ListOf("XYZ") == SpellList::Summoning);
}

TEST_CASE("findByName matches exact names only") {
    const SpellCollection spells = builtInCatalogue();
    const struct {
        const char *name;
        std::string_view spellname;
        std::ptrdiff_t index; // 0: no match
    } rows[] = {
        {"holy word stops at entry 5", "Holy Word", 5},
        {"last entry", "Summon Devils", 56},
        {"leprechaum", "Summon Leprechaum", 36},
        {"lower case", "holy word", 0},
        {"trailing blank", "Holy Word ", 0},
        {"prefix only", "Holy", 0},
        {"corrected spelling", "Summon Leprechaun", 0},
        {"empty", "", 0},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        const Spell *found = spells.findByName(row.spellname);
        // A found spell must be the very object item() returns at that index.
        if (row.index == 0)
            CHECK(found == nullptr);
        else
            CHECK(found == &spells.item(row.index));
    }
}

TEST_CASE("add refuses a duplicate name") {
    SpellCollection collection;
    CHECK(collection.add(std::make_unique<Spell>(Spell{"DD", 40, "Fireball"})));
    // The same name with another type is refused, and the first Fireball is kept, as the type
    // check below shows. A null pointer is refused too.
    CHECK_FALSE(collection.add(std::make_unique<Spell>(Spell{"Sp", 1, "Fireball"})));
    CHECK_FALSE(collection.add(nullptr));
    CHECK(collection.count() == 1);
    CHECK(collection.item(1).SpellType == "DD");
}
