// The calculator handed to the page's script. Its answers are built as JavaScript objects in
// place (emscripten::val): nothing of them needs parsing, nor deleting afterwards.

#include "web/binding.h"

#include "web/page_html.h"

#include <cstddef>
#include <emscripten/bind.h>

namespace arvandel::page {

namespace {

using emscripten::val;

SpellOrder order(bool strongestFirst) {
    return strongestFirst ? SpellOrder::StrongestFirst : SpellOrder::Catalogue;
}

// The figures name each input and list by its link key, which is its control's id on the page.
template <typename Input> std::string key(Input input) {
    return std::string(LinkKey(input));
}

} // namespace

PageCalculator::PageCalculator(std::string decimal, std::string minus)
    : calculator(NumberConvention{std::move(decimal), std::move(minus)}) {}

bool PageCalculator::type(const std::string &field, const std::string &text) {
    tablesOrder.reset();
    const auto found = fieldNamed(field);
    return found && calculator.type(*found, text);
}

bool PageCalculator::chooseSkill(const std::string &list, const std::string &level) {
    tablesOrder.reset();
    const auto found = skillNamed(list);
    return found && calculator.chooseSkill(*found, level);
}

bool PageCalculator::chooseSpell(const std::string &list, const std::string &spellname) {
    tablesOrder.reset();
    const auto found = listNamed(list);
    return found && calculator.chooseSpell(*found, spellname);
}

void PageCalculator::restore(const std::string &fragment) {
    tablesOrder.reset();
    calculator.restore(fragment);
}

val PageCalculator::figures() const {
    val fields = val::object();
    for (const HeroField field : heroFields) {
        val shown = val::object();
        shown.set("text", calculator.text(field));
        shown.set("accepted", calculator.acceptedText(field));
        fields.set(key(field), shown);
    }
    val skills = val::object();
    for (const HeroSkill skill : heroSkills)
        skills.set(key(skill), calculator.skill(skill));
    val results = val::object();
    for (const SpellList list : spellLists) {
        const SpellResult &result = calculator.result(list);
        val shown = val::object();
        shown.set("spellname", result.spellname);
        shown.set("picture", pictureFile(result.spellname));
        shown.set("basePower", result.basePower);
        shown.set("caption", result.caption);
        shown.set("result", result.result);
        shown.set("explanation", result.explanation);
        results.set(key(list), shown);
    }
    val figures = val::object();
    figures.set("fields", fields);
    figures.set("skills", skills);
    figures.set("results", results);
    figures.set("announcement", calculator.announcement());
    figures.set("fragment", calculator.fragment());
    return figures;
}

std::string PageCalculator::tableRows(const std::string &list, bool strongestFirst) {
    const auto found = listNamed(list);
    if (!found)
        return {};
    if (tablesOrder != order(strongestFirst)) {
        tables = calculator.spellTables(order(strongestFirst));
        tablesOrder = order(strongestFirst);
    }
    return page::tableRows(tables[static_cast<std::size_t>(*found)],
                           calculator.result(*found).spellname);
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
        .function("figures", &PageCalculator::figures)
        .function("tableRows", &PageCalculator::tableRows);
}
