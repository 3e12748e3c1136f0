#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace arvandel {

// One catalogue entry: plain data, no behaviour.
struct Spell {
    std::string SpellType;
    double BasePower = 0.0;
    std::string Spellname;
};

// Category codes. Any code other than the first two counts as a summoning spell.
namespace SpellCategory {
inline constexpr std::string_view DirectDamage{"DD"};
inline constexpr std::string_view Other{"Sp"};
inline constexpr std::string_view Summoning{"Sum"};
} // namespace SpellCategory

// A row of the built-in spell table.
struct SpellRow {
    std::string_view Spellname;
    double BasePower;
    std::string_view SpellType;
};

// The 56 built-in spells in catalogue order: the order of the spell lists and of every scan.
std::span<const SpellRow> spellTable();

// The name of a spell's picture, without folder or extension: the spell's name lower-cased, blanks
// as hyphens ("Magic Fist" -> "magic-fist"). The artwork generator names its files the same way.
std::string PictureName(std::string_view spellname);

// The catalogue: an ordered collection indexed from 1, each entry also registered under
// its name so that no name can be added twice. Owns its records.
class SpellCollection {
public:
    // Appends the record; refuses (returns false, drops the record) a name already present.
    bool add(std::unique_ptr<Spell> spell);

    [[nodiscard]] std::ptrdiff_t count() const {
        return static_cast<std::ptrdiff_t>(entries.size());
    }

    // 1-based, as the lists and scans count; index must lie in 1..count().
    [[nodiscard]] Spell &item(std::ptrdiff_t index) const;

    // Scans entries 1..count() and returns the first whose name equals `name` exactly
    // (case-sensitive, whole string), or nullptr when none does.
    [[nodiscard]] Spell *findByName(std::string_view name) const;

private:
    std::vector<std::unique_ptr<Spell>> entries;
    std::unordered_set<std::string> keys;
};

} // namespace arvandel
