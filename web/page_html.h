#pragma once

#include "calculation/comparison.h"

#include <optional>
#include <string>
#include <string_view>

namespace arvandel::page {

// The inputs and lists by their link keys, by which the page's script calls them.
std::optional<HeroField> fieldNamed(std::string_view wanted);
std::optional<HeroSkill> skillNamed(std::string_view wanted);
std::optional<SpellList> listNamed(std::string_view wanted);

// Text made safe inside an HTML element or a quoted attribute.
std::string escaped(std::string_view text);

// Where the page keeps a spell's picture, relative to itself: "spells/magic-fist.png".
std::string pictureFile(std::string_view spellname);

// The rows of a list's table in the every-spell section, as HTML for its <tbody>: each spell's
// name as a button that chooses it, its base power and its result, while comparing hero B's
// result and the difference, with a stack the kills (hero B's too while comparing); the
// selected spell's row marked as current. Written at build time into the page and at run time
// by the page's script.
std::string tableRows(const ComparedTable &table, std::string_view selected, bool comparing);

} // namespace arvandel::page
