#pragma once

#include "calculation/calculator.h"

#include <array>
#include <optional>
#include <string>

namespace arvandel::page {

// A field's text as last typed and as last taken by its rule; they differ while the field holds
// a rejected text.
struct FieldFigures {
    std::string text;
    std::string accepted;
};

// What a spell group shows: its selected spell, the spell's picture and its figures.
struct ResultFigures {
    std::string spellname;
    std::string picture; // "spells/magic-fist.png", relative to the page
    std::string basePower;
    std::string caption;
    std::string result;
    std::string explanation;
};

// Everything the page shows for the calculator's state, in one answer to each change. The arrays
// follow the order of heroFields, heroSkills and spellLists, as PageKeys names them.
struct Figures {
    std::array<FieldFigures, heroFields.size()> fields;
    std::array<std::string, heroSkills.size()> skills;
    std::array<ResultFigures, spellLists.size()> results;
    std::string announcement;
    std::string fragment; // the link's, without "#"
};

// The link keys of the fields, skills and lists, which are also the ids of the page's controls.
struct PageKeys {
    std::array<std::string, heroFields.size()> fields;
    std::array<std::string, heroSkills.size()> skills;
    std::array<std::string, spellLists.size()> lists;
};

PageKeys pageKeys();

// The calculator as the page's script sees it: called by the names of the page's fields and
// lists, and answering with the page's figures.
class PageCalculator {
public:
    PageCalculator(std::string decimal, std::string minus);

    bool type(const std::string &field, const std::string &text);
    bool chooseSkill(const std::string &list, const std::string &level);
    bool chooseSpell(const std::string &list, const std::string &spellname);
    void restore(const std::string &fragment);

    [[nodiscard]] Figures figures() const;

    // The <tbody> HTML of a list's table, "" for a list that does not exist. The page asks for
    // the three tables a turn apart; they are computed together once per change and order.
    [[nodiscard]] std::string tableRows(const std::string &list, bool strongestFirst);

    [[nodiscard]] const Calculator &model() const { return calculator; }

private:
    Calculator calculator;
    std::optional<SpellOrder> tablesOrder; // the order of `tables`, none after a change
    std::array<SpellTable, spellLists.size()> tables;
};

} // namespace arvandel::page
