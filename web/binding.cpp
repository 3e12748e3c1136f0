// The calculator handed to the page's script: embind's value objects and arrays arrive in
// JavaScript as plain objects and arrays, so nothing of an answer needs deleting or parsing.

#include "web/binding.h"

#include "web/page_html.h"

#include <cstddef>
#include <emscripten/bind.h>
#include <tuple>
#include <utility>

namespace arvandel::page {

namespace {

SpellOrder order(bool strongestFirst) {
    return strongestFirst ? SpellOrder::StrongestFirst : SpellOrder::Catalogue;
}

template <typename Inputs> auto keysOf(const Inputs &inputs) {
    std::array<std::string, std::tuple_size_v<Inputs>> keys;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        keys[i] = LinkKey(inputs[i]);
    return keys;
}

// A std::array as a JavaScript array of its elements.
template <typename Array, std::size_t... index>
void bindArray(const char *name, std::index_sequence<index...>) {
    emscripten::value_array<Array> array(name);
    (array.element(emscripten::index<index>()), ...);
}

template <typename Array> void bindArray(const char *name) {
    bindArray<Array>(name, std::make_index_sequence<std::tuple_size_v<Array>>());
}

} // namespace

PageKeys pageKeys() {
    return {keysOf(heroFields), keysOf(heroSkills), keysOf(spellLists)};
}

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

Figures PageCalculator::figures() const {
    Figures figures;
    for (std::size_t i = 0; i < heroFields.size(); ++i)
        figures.fields[i] = {calculator.text(heroFields[i]),
                             calculator.acceptedText(heroFields[i])};
    for (std::size_t i = 0; i < heroSkills.size(); ++i)
        figures.skills[i] = calculator.skill(heroSkills[i]);
    for (std::size_t i = 0; i < spellLists.size(); ++i) {
        const SpellResult &shown = calculator.result(spellLists[i]);
        figures.results[i] = {.spellname = shown.spellname,
                              .picture = pictureFile(shown.spellname),
                              .basePower = shown.basePower,
                              .caption = shown.caption,
                              .result = shown.result,
                              .explanation = shown.explanation};
    }
    figures.announcement = calculator.announcement();
    figures.fragment = calculator.fragment();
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
    using namespace arvandel::page;
    using emscripten::value_object;
    value_object<FieldFigures>("FieldFigures")
        .field("text", &FieldFigures::text)
        .field("accepted", &FieldFigures::accepted);
    value_object<ResultFigures>("ResultFigures")
        .field("spellname", &ResultFigures::spellname)
        .field("picture", &ResultFigures::picture)
        .field("basePower", &ResultFigures::basePower)
        .field("caption", &ResultFigures::caption)
        .field("result", &ResultFigures::result)
        .field("explanation", &ResultFigures::explanation);
    bindArray<decltype(Figures::fields)>("FieldFiguresPerField");
    bindArray<decltype(Figures::results)>("ResultFiguresPerList");
    bindArray<decltype(PageKeys::fields)>("TextPerField");
    bindArray<decltype(PageKeys::skills)>("TextPerSkill");
    bindArray<decltype(PageKeys::lists)>("TextPerList");
    value_object<Figures>("Figures")
        .field("fields", &Figures::fields)
        .field("skills", &Figures::skills)
        .field("results", &Figures::results)
        .field("announcement", &Figures::announcement)
        .field("fragment", &Figures::fragment);
    value_object<PageKeys>("PageKeys")
        .field("fields", &PageKeys::fields)
        .field("skills", &PageKeys::skills)
        .field("lists", &PageKeys::lists);
    emscripten::class_<PageCalculator>("Calculator")
        .constructor<std::string, std::string>()
        .function("type", &PageCalculator::type)
        .function("chooseSkill", &PageCalculator::chooseSkill)
        .function("chooseSpell", &PageCalculator::chooseSpell)
        .function("restore", &PageCalculator::restore)
        .function("figures", &PageCalculator::figures)
        .function("tableRows", &PageCalculator::tableRows);
    emscripten::function("pageKeys", &pageKeys);
}
