// The calculator as the page's script sees it: the model, called by the names of the page's
// fields and lists, answering in JSON text (one string crosses into JavaScript, not an object
// built a property at a time).

#include "calculation/calculator.h"
#include "web/json_text.h"
#include "web/page_html.h"

#include <emscripten/bind.h>
#include <string>
#include <string_view>

namespace arvandel::page {

namespace {

// "key":"value" after a separator when not the first member.
void member(std::string &json, bool &first, std::string_view name, std::string_view value) {
    if (!first)
        json += ',';
    first = false;
    appendJsonString(json, name);
    json += ':';
    appendJsonString(json, value);
}

// "key": before a nested object or array.
void memberName(std::string &json, bool &first, std::string_view name) {
    if (!first)
        json += ',';
    first = false;
    appendJsonString(json, name);
    json += ':';
}

SpellOrder order(bool strongestFirst) {
    return strongestFirst ? SpellOrder::StrongestFirst : SpellOrder::Catalogue;
}

} // namespace

class PageCalculator {
public:
    PageCalculator(std::string decimal, std::string minus)
        : calculator(NumberConvention{std::move(decimal), std::move(minus)}) {}

    bool type(const std::string &field, const std::string &text) {
        const auto found = fieldNamed(field);
        return found && calculator.type(*found, text);
    }

    bool chooseSkill(const std::string &list, const std::string &level) {
        const auto found = skillNamed(list);
        return found && calculator.chooseSkill(*found, level);
    }

    bool chooseSpell(const std::string &list, const std::string &spellname) {
        const auto found = listNamed(list);
        return found && calculator.chooseSpell(*found, spellname);
    }

    void restore(const std::string &fragment) { calculator.restore(fragment); }

    [[nodiscard]] std::string state() const {
        std::string json = "{";
        bool first = true;
        memberName(json, first, "fields");
        json += '{';
        bool firstField = true;
        for (const HeroField field : heroFields) {
            memberName(json, firstField, key(field));
            json += '{';
            bool firstText = true;
            member(json, firstText, "text", calculator.text(field));
            member(json, firstText, "accepted", calculator.acceptedText(field));
            json += '}';
        }
        json += '}';
        memberName(json, first, "skills");
        json += '{';
        bool firstSkill = true;
        for (const HeroSkill list : heroSkills)
            member(json, firstSkill, key(list), calculator.skill(list));
        json += '}';
        memberName(json, first, "results");
        json += '{';
        bool firstResult = true;
        for (const SpellList list : spellLists) {
            const SpellResult &shown = calculator.result(list);
            memberName(json, firstResult, key(list));
            json += '{';
            bool firstFigure = true;
            member(json, firstFigure, "spellname", shown.spellname);
            member(json, firstFigure, "basePower", shown.basePower);
            member(json, firstFigure, "caption", shown.caption);
            member(json, firstFigure, "result", shown.result);
            member(json, firstFigure, "explanation", shown.explanation);
            json += '}';
        }
        json += '}';
        member(json, first, "announcement", calculator.announcement());
        member(json, first, "fragment", calculator.fragment());
        return json + '}';
    }

    [[nodiscard]] std::string tables(bool strongestFirst) const {
        const auto computed = calculator.spellTables(order(strongestFirst));
        std::string json = "{";
        bool first = true;
        for (const EverySpellTable &table : computed) {
            memberName(json, first, key(table.list));
            json += '[';
            bool firstRow = true;
            for (const EverySpellRow &row : table.rows) {
                json += firstRow ? "{" : ",{";
                firstRow = false;
                bool firstFigure = true;
                member(json, firstFigure, "spellname", row.spellname);
                member(json, firstFigure, "basePower", row.basePower);
                member(json, firstFigure, "result", row.result);
                member(json, firstFigure, "caption", row.caption);
                json += '}';
            }
            json += ']';
        }
        return json + '}';
    }

    // The <tbody> HTML of a list's table (tableRows), "" for a list that does not exist.
    [[nodiscard]] std::string tableRows(const std::string &list, bool strongestFirst) const {
        const auto found = listNamed(list);
        return found ? page::tableRows(calculator, *found, order(strongestFirst)) : std::string();
    }

private:
    Calculator calculator;
};

std::string spellPicture(const std::string &spellname) {
    return pictureFile(spellname);
}

} // namespace arvandel::page

EMSCRIPTEN_BINDINGS(arvandel) {
    using arvandel::page::PageCalculator;
    emscripten::class_<PageCalculator>("Calculator")
        .constructor<std::string, std::string>()
        .function("type", &PageCalculator::type)
        .function("chooseSkill", &PageCalculator::chooseSkill)
        .function("chooseSpell", &PageCalculator::chooseSpell)
        .function("restore", &PageCalculator::restore)
        .function("state", &PageCalculator::state)
        .function("tables", &PageCalculator::tables)
        .function("tableRows", &PageCalculator::tableRows);
    emscripten::function("pictureFile", &arvandel::page::spellPicture);
}
