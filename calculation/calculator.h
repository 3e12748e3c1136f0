#pragma once

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"
#include "calculation/spell_lists.h"
#include "catalogue/spell_catalogue.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arvandel {

// The hero's inputs that are typed, in the order they stand in the window.
enum class HeroField { Level, Artefact, HeroClass, Grail };
inline constexpr std::array<HeroField, 4> heroFields{HeroField::Level, HeroField::Artefact,
                                                     HeroField::HeroClass, HeroField::Grail};

// The two skills, each chosen in a list holding the levels "0" to "5".
enum class HeroSkill { Magic, Sorcery };
inline constexpr std::array<HeroSkill, 2> heroSkills{HeroSkill::Magic, HeroSkill::Sorcery};

// The name of each input in a link ("level", "magic", "damage", ...), which shared links keep.
std::string_view LinkKey(HeroField field);
std::string_view LinkKey(HeroSkill skill);
std::string_view LinkKey(SpellList list);

// What one of the three spell groups shows for its selected spell.
struct SpellResult {
    std::string spellname;   // the selected spell
    std::string basePower;   // under "Base Power:"
    std::string caption;     // over the result, e.g. "Nr. of Lives:"
    std::string result;      // the damage, hit points, lives or whole creatures
    std::string explanation; // how the result came about, two lines
};

// One spell as its group would show it if it were selected.
struct EverySpellRow {
    std::string spellname;
    std::string basePower;
    std::string result;
    std::string caption;
    double strength = 0; // the result as a number, before a creature count is cut
};

// Every spell of one list, for the hero as the calculator has accepted it.
struct EverySpellTable {
    SpellList list = SpellList::Damage;
    std::vector<EverySpellRow> rows;
};

enum class SpellOrder { StrongestFirst, Catalogue };

// The calculator's whole state: the catalogue, the inputs as typed and as accepted, the three
// selected spells and what each group shows. The window and the web page are views of it: they
// hand it what the user typed or chose, and show what it says. Every number it shows or reads
// is written under the convention it was made with.
class Calculator {
public:
    // Starts as the window does: level 1, every bonus 0, both skills 0, the first spell of
    // each list selected.
    explicit Calculator(NumberConvention convention);

    [[nodiscard]] const NumberConvention &convention() const { return numbers; }

    // The spells of a list in catalogue order, and the levels a skill list holds.
    [[nodiscard]] std::span<const std::string> spells(SpellList list) const;
    [[nodiscard]] static std::span<const std::string_view> skillLevels();

    // A text typed into a field replaces the one before. The field's rule decides whether the
    // hero takes it; a rejected text changes no figure. Returns whether it was taken.
    bool type(HeroField field, std::string_view text);
    // The text last typed into the field, and the last one its rule took.
    [[nodiscard]] const std::string &text(HeroField field) const;
    [[nodiscard]] const std::string &acceptedText(HeroField field) const;

    // Chooses an item of a skill list, or a spell of a spell list. An item the list does not
    // hold changes nothing and returns false.
    bool chooseSkill(HeroSkill skill, std::string_view level);
    bool chooseSpell(SpellList list, std::string_view spellname);
    [[nodiscard]] const std::string &skill(HeroSkill skill) const;

    // The hero's modifiers as accepted; IsHolyWord follows the selected damage spell.
    [[nodiscard]] const HeroModifiers &hero() const { return modifiers; }
    [[nodiscard]] const SpellResult &result(SpellList list) const;

    // "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7."
    [[nodiscard]] std::string announcement() const;

    // The inputs as a link's fragment, "level=1&magic=0&...&summon=Raise%20Skeletons" (no "#"):
    // each field's last accepted text with "." and "-" as its separator and minus sign, so that
    // a link reads the same under every convention, and the lists' selected items.
    [[nodiscard]] std::string fragment() const;
    // Hands the inputs of a fragment to the calculator one by one, as if typed or chosen: each
    // field's text and each list's item go through the same rules. Unknown keys, items a list
    // does not hold and texts that are no number are passed over.
    void restore(std::string_view fragment);
    // The hero's six inputs alone, as fragment() writes and restore() reads them, each key
    // after a prefix ("b-level=..." for the prefix "b-"): a second hero in the same link.
    [[nodiscard]] std::string heroFragment(std::string_view keyPrefix) const;
    void restoreHero(std::string_view fragment, std::string_view keyPrefix);

    // Every spell of the three lists as its group would show it, for the hero as accepted: the
    // strongest result first (equal ones in catalogue order), or in catalogue order.
    [[nodiscard]] std::array<EverySpellTable, spellLists.size()>
    spellTables(SpellOrder order) const;

private:
    struct Field {
        std::string typed;
        std::string accepted;
    };

    void FillDamageSpells();
    void update(SpellList list);
    void HeroStatChange();

    NumberConvention numbers;
    SpellCollection Spells;
    Spell *CurrentSpell = nullptr;
    std::array<std::vector<std::string>, spellLists.size()> names;
    std::array<Field, heroFields.size()> fields;
    std::array<std::string, heroSkills.size()> skills;
    std::array<const Spell *, spellLists.size()> selected{};
    HeroModifiers modifiers;
    std::array<SpellResult, spellLists.size()> results;
};

} // namespace arvandel
