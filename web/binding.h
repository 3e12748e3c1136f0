#pragma once

#include "calculation/comparison.h"

#include <array>
#include <emscripten/val.h>
#include <optional>
#include <string>

namespace arvandel::page {

// The calculator as the page's script sees it: called by the names of the page's fields and
// lists, and answering with the page's figures. Hero B's inputs are named by their link keys
// ("b-level"), the stack's fields by theirs ("target-hp").
class PageCalculator {
public:
    PageCalculator(std::string decimal, std::string minus);

    // A hero's field or a stack field.
    bool type(const std::string &field, const std::string &text);
    bool chooseSkill(const std::string &list, const std::string &level);
    bool chooseSpell(const std::string &list, const std::string &spellname);
    void restore(const std::string &fragment);
    void compare(bool on);
    void swap();
    void compareWith(const std::string &fragment);

    // Everything the page shows for the calculator's state, in one answer to each change: each
    // field's text as typed and as taken (hero B's while comparing), the skills, the stack's
    // fields with their hints, and each list's selected spell with its picture and figures,
    // B's and the difference while comparing, the kills with a stack; by their link keys in
    // the window's order; the announcement, the link's fragment and a name for the set-up. A
    // plain object that can gain members; web/core.d.ts declares its shape.
    [[nodiscard]] emscripten::val figures() const;

    // The <tbody> HTML of a list's table, "" for a list that does not exist. The page asks for
    // the three tables one after another; they are computed together once per change and order.
    [[nodiscard]] std::string tableRows(const std::string &list, bool strongestFirst);

    [[nodiscard]] const Comparison &model() const { return comparison; }

private:
    Comparison comparison;
    std::optional<SpellOrder> tablesOrder; // the order of `tables`, none after a change
    std::array<ComparedTable, spellLists.size()> tables;
};

} // namespace arvandel::page
