#pragma once

#include "calculation/calculator.h"

#include <array>
#include <emscripten/val.h>
#include <optional>
#include <string>

namespace arvandel::page {

// The calculator as the page's script sees it: called by the names of the page's fields and
// lists, and answering with the page's figures.
class PageCalculator {
public:
    PageCalculator(std::string decimal, std::string minus);

    bool type(const std::string &field, const std::string &text);
    bool chooseSkill(const std::string &list, const std::string &level);
    bool chooseSpell(const std::string &list, const std::string &spellname);
    void restore(const std::string &fragment);

    // Everything the page shows for the calculator's state, in one answer to each change: each
    // field's text as typed and as taken, the skills, and each list's selected spell with its
    // picture and figures, by their link keys in the window's order; the announcement and the
    // link's fragment. A plain object that can gain members; web/core.d.ts declares its shape.
    [[nodiscard]] emscripten::val figures() const;

    // The <tbody> HTML of a list's table, "" for a list that does not exist. The page asks for
    // the three tables a turn apart; they are computed together once per change and order.
    [[nodiscard]] std::string tableRows(const std::string &list, bool strongestFirst);

    [[nodiscard]] const Calculator &model() const { return calculator; }

private:
    Calculator calculator;
    std::optional<SpellOrder> tablesOrder; // the order of `tables`, none after a change
    std::array<EverySpellTable, spellLists.size()> tables;
};

} // namespace arvandel::page
