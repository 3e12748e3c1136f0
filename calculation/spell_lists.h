#pragma once

#include <array>
#include <string_view>

namespace arvandel {

// The window's three spell lists, in the order they stand in the window.
enum class SpellList { Damage, Other, Summoning };
inline constexpr std::array<SpellList, 3> spellLists{SpellList::Damage, SpellList::Other,
                                                     SpellList::Summoning};

// The list a spell of this category code goes into: "DD" damage, "Sp" other, any other code
// summoning.
SpellList ListOf(std::string_view spellType);

// The list's title: "Damage Spells", "Other Spells", "Summoning and Raise Spells".
std::string_view ListTitle(SpellList list);

// The caption over the list's result, which says what it counts: "Direct Damage:",
// "Creatures:", and for other spells "Hitpoints:", but "Nr. of Lives:" for the two spells that
// give lives ("Guardian Angel" and "Hand of Death"). Without a spell, the caption most of the
// list's spells have.
std::string_view ResultCaption(SpellList list, std::string_view spellname = {});

// The one damage spell whose damage gets a fixed bonus: "Holy Word".
bool IsHolyWordSpell(std::string_view spellname);

} // namespace arvandel
