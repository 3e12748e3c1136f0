#pragma once

#include "calculation/calculator.h"
#include "calculation/stack.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arvandel {

// The first hero, and the second one that is compared with it.
enum class HeroSide { A, B };

// The difference B - A of two shown figures (texts under the convention), computed on their
// decimal digits exactly, so two shown 102s differ by exactly 0: "+12 (+25 %)", "−3 (−10 %)"
// with the convention's minus sign and decimal separator, "0 (0 %)". The difference is rounded
// half away from zero to 15 significant digits, as many as a shown figure has (the exact
// difference of 1000000 and 0.000001 would need 13 digits more). The percentage is of A's
// figure, rounded half away from zero to one decimal, a fraction of 0 dropped ("+25 %",
// "+12.5 %"); where A's figure is 0 it is left out ("+2"). Empty where a text is no number.
std::string Difference(std::string_view shownA, std::string_view shownB,
                       const NumberConvention &convention);

// One selected spell, or one spell of a table, for both heroes.
struct ComparedRow {
    EverySpellRow a;             // hero A's figures, as the calculator's tables give them
    std::string resultB;         // hero B's result, while comparing
    std::string difference;      // Difference(a.result, resultB), while comparing
    std::optional<Kills> killsA; // damage spells with a stack given
    std::optional<Kills> killsB; // the same, while comparing
    std::string killsDifference; // Difference of the kill counts, while comparing
};

struct ComparedTable {
    SpellList list = SpellList::Damage;
    std::vector<ComparedRow> rows;
};

// Everything a page computes from: hero A, while comparing hero B, the three selected spells
// (shared by both heroes) and the stack a damage spell is cast at. Each hero is a Calculator
// of its own with the same rules; this type keeps their spells together and compares them.
class Comparison {
public:
    // Hero A as a new calculator starts, no second hero, no stack.
    explicit Comparison(NumberConvention convention);

    [[nodiscard]] const NumberConvention &convention() const { return a->convention(); }

    // Hero A, and hero B while comparing (nullptr otherwise).
    [[nodiscard]] const Calculator &heroA() const { return *a; }
    [[nodiscard]] const Calculator *heroB() const { return b.get(); }
    // Hero A, or hero B; hero B is hero A while not comparing.
    [[nodiscard]] const Calculator &hero(HeroSide side) const;

    // Starts comparing with hero B as a copy of hero A (it restores A's link), or stops it,
    // which removes hero B. Starting while comparing, or stopping while not, changes nothing.
    void compare(bool on);
    [[nodiscard]] bool comparing() const { return b != nullptr; }
    // Compares hero A with the hero of another link (a kept set-up's), as hero B; the spells
    // and the stack stay as they are.
    void compareWith(std::string_view fragment);
    // Hero A becomes hero B and hero B hero A; nothing happens while not comparing.
    void swapHeroes();

    // As Calculator's, for one hero; hero B's inputs take nothing while not comparing.
    bool type(HeroSide side, HeroField field, std::string_view text);
    bool chooseSkill(HeroSide side, HeroSkill skill, std::string_view level);
    // Chooses the spell for both heroes.
    bool chooseSpell(SpellList list, std::string_view spellname);

    // A text typed into a stack field replaces the one before; the field's rule (StackRule)
    // decides whether it is taken. An empty field is taken: it gives no stack.
    bool typeStack(StackField field, std::string_view text);
    [[nodiscard]] const std::string &stackText(StackField field) const;
    [[nodiscard]] const std::string &acceptedStackText(StackField field) const;
    [[nodiscard]] std::optional<std::int32_t> stackValue(StackField field) const;
    // The hint beside the field while its text is rejected, otherwise empty.
    [[nodiscard]] std::string stackHint(StackField field) const;
    // The stack, when both fields have a value.
    [[nodiscard]] std::optional<Stack> stack() const;

    // What the selected damage spell does to the stack, for a hero (for hero B only while
    // comparing); std::nullopt without a stack.
    [[nodiscard]] std::optional<Kills> kills(HeroSide side) const;

    // The three groups' selected spells, A's figures, and B's and the differences while
    // comparing (the damage group's kills with a stack).
    [[nodiscard]] std::array<ComparedRow, spellLists.size()> groups() const;

    // Every spell of the three lists, ordered by A's result (strongest first) or by
    // catalogue, with B's result and the difference while comparing and, in the damage table
    // with a stack given, the kills.
    [[nodiscard]] std::array<ComparedTable, spellLists.size()> spellTables(SpellOrder order) const;

    // Hero A's announcement, and while comparing hero B's figures after it: "Second hero:
    // Fireball 120, 18 more; Heal 66, 6 more; Raise Skeletons 8, 1 more." ("3 less", "the
    // same"). Without comparing, exactly Calculator's announcement.
    [[nodiscard]] std::string announcement() const;

    // A name for the set-up from hero A's accepted inputs: "Level 12, magic 3, sorcery 2".
    [[nodiscard]] std::string summary() const;

    // The link's fragment: hero A's (Calculator::fragment), then while comparing hero B's six
    // inputs with keys "b-level", "b-magic", ... (all six, even where B equals A), then the
    // stack's fields that have a value.
    [[nodiscard]] std::string fragment() const;
    // Opens a fragment: hero A restores it as Calculator does; a fragment with any "b-" key,
    // whatever its value, opens comparing, hero B restoring hero A's link and then its own
    // keys (a missing one keeps A's value). A stack key's value is typed into its field where
    // the field's rule takes it, and passed over otherwise. Without "b-" keys the comparison
    // stays as it is, as does a stack field without its key.
    void restore(std::string_view fragment);

private:
    struct StackInput {
        std::string typed;
        std::string accepted;
        std::optional<std::int32_t> value;
    };

    Calculator &mutableHero(HeroSide side);
    [[nodiscard]] std::optional<Kills> killsOf(std::string_view shownDamage) const;
    [[nodiscard]] ComparedRow compared(SpellList list, const EverySpellRow &rowA,
                                       const EverySpellRow *rowB) const;

    std::unique_ptr<Calculator> a;
    std::unique_ptr<Calculator> b;
    std::array<StackInput, stackFields.size()> stackInputs;
};

// The prefix of hero B's keys in a link.
inline constexpr std::string_view secondHeroKeyPrefix = "b-";

} // namespace arvandel
