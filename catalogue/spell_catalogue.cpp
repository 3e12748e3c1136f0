/*
 * Holds the built-in spell table, derives picture names from spell names, and implements the
 * owning catalogue collection. The table is compile-time data handed out as a span.
 * SpellCollection keeps its records in a vector of unique_ptr for order and in a set of names for
 * refusing duplicates, so both stay in step only while add is the one way in.
 */
#include "catalogue/spell_catalogue.h"

#include <array>
#include <cassert>

namespace arvandel {

namespace {

using namespace SpellCategory;

// The array size must equal the row count: fewer initialisers would leave trailing rows with empty
// names and zero power, and more would not compile.
constexpr std::array<SpellRow, 56> table{{
    {"Magic Fist", 20, DirectDamage},
    {"Magic Arrow", 30, DirectDamage},
    {"Sparks", 20, DirectDamage},
    {"Holy Shout", 30, DirectDamage},
    {"Holy Word", 40, DirectDamage},
    {"Poison", 10, DirectDamage},
    {"Ice Bolt", 40, DirectDamage},
    {"Fire Bolt", 50, DirectDamage},
    {"Life Drain", 10, DirectDamage},
    {"Fire Ring", 40, DirectDamage},
    {"Fireball", 40, DirectDamage},
    {"Lightning", 70, DirectDamage},
    {"Plague", 10, DirectDamage},
    {"Implosion", 90, DirectDamage},
    {"Inferno", 40, DirectDamage},
    {"Armageddon", 40, DirectDamage},
    {"Chain Lightning", 80, DirectDamage},
    {"Disintegrate", 110, DirectDamage},
    {"Bind Wound", 30, Other},
    {"Fire Aura", 10, Other},
    {"Heal", 50, Other},
    {"Retribution", 10, Other},
    {"Mass Heal", 20, Other},
    {"Regeneration", 20, Other},
    {"Divine Intervention", 20, Other},
    {"Guardian Angel", 1, Other},
    {"Banish", 110, Other},
    {"Hand of Death", 1, Other},
    {"Create Illusion", 40, Other},
    {"Animate Dead", 50, Other},
    {"Phantom Image", 80, Other},
    {"Death Calls", 90, Other},
    {"Raise Skeletons", 6.66, Summoning},
    {"Raise Ghosts", 4.54, Summoning},
    {"Raise Vampires", 1.75, Summoning},
    {"Summon Leprechaum", 4.57, Summoning},
    {"Summon Sprite", 4.57, Summoning},
    {"Summon Wolf", 2.9, Summoning},
    {"Summon Imp", 24, Summoning}, // twenty-four, unlike the other summons
    {"Summon Cerberi", 5.68, Summoning},
    {"Summon Elves", 1.67, Summoning},
    {"Summon Satyrs", 1.84, Summoning},
    {"Summon Tiger", 1.35, Summoning},
    {"Summon Air Elemental", 2.02, Summoning},
    {"Summon Earth Elemental", 1.94, Summoning},
    {"Summon Fire Elemental", 1.94, Summoning},
    {"Summon Water Elemental", 2.05, Summoning},
    {"Summon Ice Demon", 2.29, Summoning},
    {"Summon Griffin", 0.97, Summoning},
    {"Summon Unicorn", 1.25, Summoning},
    {"Summon Wassport", 1.428, Summoning},
    {"Summon Venom Spawn", 2.58, Summoning},
    {"Summon Faerie Dragons", 0.58, Summoning},
    {"Summon Phoenix", 0.59, Summoning},
    {"Summon Mantis", 0.58, Summoning},
    {"Summon Devils", 1.09, Summoning},
}};

} // namespace

// The span views a namespace-scope array, so it stays valid for the whole run.
std::span<const SpellRow> spellTable() {
    return table;
}

std::string PictureName(std::string_view spellname) {
    std::string name;
    // Only ASCII capitals are lowered and only spaces become hyphens; every other byte, tabs and
    // non-ASCII included, is copied unchanged, so "Summon Air Elemental" gives
    // "summon-air-elemental".
    for (const char c : spellname) {
        if (c == ' ')
            name += '-';
        else if (c >= 'A' && c <= 'Z')
            name += static_cast<char>(c - 'A' + 'a');
        else
            name += c;
    }
    return name;
}

bool SpellCollection::add(std::unique_ptr<Spell> spell) {
    // A null pointer is refused like a duplicate; when add refuses, the record is destroyed with
    // the parameter on return.
    if (!spell || keys.contains(spell->Spellname))
        return false;
    // The name is inserted before the move, because spell is empty afterwards.
    keys.insert(spell->Spellname);
    entries.push_back(std::move(spell));
    return true;
}

Spell &SpellCollection::item(std::ptrdiff_t index) const {
    // Index 1 maps to entries[0]; the range is checked only by this assert.
    assert(index >= 1 && index <= count());
    return *entries[static_cast<std::size_t>(index - 1)];
}

Spell *SpellCollection::findByName(std::string_view name) const {
    // keys holds only names, not the records, so finding a record means scanning entries in order.
    for (const auto &entry : entries) {
        if (entry->Spellname == name)
            return entry.get();
    }
    return nullptr;
}

} // namespace arvandel
