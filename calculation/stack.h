#pragma once

#include "calculation/number_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arvandel {

// The two optional fields that describe a stack of creatures a damage spell is cast at:
// "Creature hit points:" and "Creatures in stack:".
enum class StackField { HitPoints, Count };
inline constexpr std::array<StackField, 2> stackFields{StackField::HitPoints, StackField::Count};

// The name of each stack field in a link: "target-hp", "target-count".
std::string_view LinkKey(StackField field);

// The field's label, "Creature hit points:" or "Creatures in stack:".
std::string_view StackFieldLabel(StackField field);

// The largest number a stack field takes.
inline constexpr std::int32_t largestStackNumber = 999999;

// What a stack field's text says: a whole number from 1 to 999999 in ASCII digits (at most six
// of them), with blanks (spaces, tabs) around it allowed; or, blanks aside, nothing, which
// means no stack is given. No sign, separator, fraction or exponent; the length is checked
// before any conversion, so no text can overflow.
struct StackEntry {
    std::optional<std::int32_t> value; // std::nullopt: the field is empty
};
// std::nullopt for a text the field rejects.
std::optional<StackEntry> StackRule(std::string_view text);

// The hint beside a stack field whose text was rejected: it names the value the figures still
// use ("Not a value this field takes; the figures still use 34. Type a whole number from 1 to
// 999999."), or says that no stack is used where the field had no value.
std::string StackHint(std::optional<std::int32_t> inUse);

// The stack a damage spell is cast at.
struct Stack {
    std::int32_t hitPoints = 1; // of each creature, 1 to 999999
    std::int32_t count = 1;     // creatures, 1 to 999999
};

// What a damage spell does to a stack. Each creature takes damage until it dies, then the next
// one; the one left on top may be wounded.
struct Kills {
    std::int32_t killed = 0; // creatures killed, from 0 to the stack's count
    bool all = false;        // the whole stack is killed
    std::string text;        // "Kills: 3 of 10" or "Kills: all 10"
    std::string kept;        // hit points the wounded top creature keeps ("20.2"), or empty
    std::string wounded;     // "none wounded", "the top creature keeps 20.2 hit points", or
                             // empty when the whole stack is killed
    std::string explanation; // "102 ÷ 34 = 3, none wounded"
};

// The kills of a damage as it is shown (a FormatNumber text under the convention), computed
// on its decimal digits exactly: a shown 102 kills exactly 3 creatures of 34 hit points,
// whatever double it was rounded from. No damage (0 or less) kills none. std::nullopt for a
// text that is no number.
std::optional<Kills> KillsOf(std::string_view shownDamage, Stack stack,
                             const NumberConvention &convention);

} // namespace arvandel
