// The calculator handed to the page's script. Its answers are built as JavaScript objects in
// place (emscripten::val): nothing of them needs parsing, nor deleting afterwards.

#include "web/binding.h"

#include "web/page_html.h"

#include <cstddef>
#include <emscripten/bind.h>
#include <string_view>

namespace arvandel::page {

namespace {

using emscripten::val;

// The page's flag as a SpellOrder; tableRows compares it with tablesOrder to tell whether its
// cached tables still fit.
SpellOrder order(bool strongestFirst) {
    return strongestFirst ? SpellOrder::StrongestFirst : SpellOrder::Catalogue;
}

// The figures name each input and list by its link key, which is its control's id on the page;
// hero B's inputs by theirs, "b-level".
template <typename Input> std::string key(Input input, HeroSide side = HeroSide::A) {
    // Hero A's inputs get their link key bare, and so do the stack's fields and the lists, which
    // call this without a side.
    const std::string_view prefix = side == HeroSide::B ? secondHeroKeyPrefix : "";
    return std::string(prefix) + std::string(LinkKey(input));
}

// The hero a key names, and the key without B's prefix.
HeroSide sideOf(std::string_view &name) {
    // The name is shortened in place so that the caller can look up the rest with fieldNamed or
    // skillNamed; a name without the prefix is left whole and taken as hero A's.
    if (!name.starts_with(secondHeroKeyPrefix))
        return HeroSide::A;
    name.remove_prefix(secondHeroKeyPrefix.size());
    return HeroSide::B;
}

val fieldFigures(const std::string &text, const std::string &accepted) {
    val shown = val::object();
    shown.set("text", text);
    shown.set("accepted", accepted);
    return shown;
}

// Kills as the page shows them, null without a stack.
val killsFigures(const std::optional<Kills> &kills) {
    if (!kills)
        return val::null();
    val shown = val::object();
    shown.set("text", kills->text);
    shown.set("wounded", kills->wounded);
    shown.set("explanation", kills->explanation);
    return shown;
}

} // namespace

PageCalculator::PageCalculator(std::string decimal, std::string minus)
    : comparison(NumberConvention{std::move(decimal), std::move(minus)}) {}

bool PageCalculator::type(const std::string &field, const std::string &text) {
    // Any change may alter every spell's figures, so the cached tables are marked stale before the
    // change is tried, even when the name turns out unknown.
    tablesOrder.reset();
    // The stack's fields are matched first against the whole name, since they carry no hero
    // prefix; only a name none of them matches is split into a side and a hero field.
    for (const StackField stackField : stackFields) {
        if (LinkKey(stackField) == field)
            return comparison.typeStack(stackField, text);
    }
    std::string_view name = field;
    const HeroSide side = sideOf(name);
    const auto found = fieldNamed(name);
    // An unknown field gives false without asking comparison; otherwise comparison's own answer is
    // returned.
    return found && comparison.type(side, *found, text);
}

bool PageCalculator::chooseSkill(const std::string &list, const std::string &level) {
    tablesOrder.reset();
    std::string_view name = list;
    const HeroSide side = sideOf(name);
    const auto found = skillNamed(name);
    return found && comparison.chooseSkill(side, *found, level);
}

bool PageCalculator::chooseSpell(const std::string &list, const std::string &spellname) {
    tablesOrder.reset();
    // Spell lists have no B variant here, so the name is looked up whole, with no side taken from
    // it.
    const auto found = listNamed(list);
    return found && comparison.chooseSpell(*found, spellname);
}

void PageCalculator::restore(const std::string &fragment) {
    tablesOrder.reset();
    comparison.restore(fragment);
}

void PageCalculator::compare(bool on) {
    tablesOrder.reset();
    comparison.compare(on);
}

void PageCalculator::swap() {
    tablesOrder.reset();
    comparison.swapHeroes();
}

void PageCalculator::compareWith(const std::string &fragment) {
    tablesOrder.reset();
    comparison.compareWith(fragment);
}

val PageCalculator::figures() const {
    const bool comparing = comparison.comparing();
    const std::array<HeroSide, 2> sides{HeroSide::A, HeroSide::B};
    // Without comparing only sides[0], hero A, is written, so B's keys are absent from fields and
    // skills.
    const std::size_t heroes = comparing ? 2 : 1;
    val fields = val::object();
    val skills = val::object();
    for (std::size_t i = 0; i < heroes; ++i) {
        const Calculator &hero = comparison.hero(sides[i]);
        for (const HeroField field : heroFields)
            fields.set(key(field, sides[i]),
                       fieldFigures(hero.text(field), hero.acceptedText(field)));
        for (const HeroSkill skill : heroSkills)
            skills.set(key(skill, sides[i]), hero.skill(skill));
    }
    val stack = val::object();
    for (const StackField field : stackFields) {
        // Each stack field is an object like a hero field's with a hint added, under its
        // unprefixed key.
        val shown = fieldFigures(comparison.stackText(field), comparison.acceptedStackText(field));
        shown.set("hint", comparison.stackHint(field));
        stack.set(key(field), shown);
    }
    const auto groups = comparison.groups();
    val results = val::object();
    for (const SpellList list : spellLists) {
        // The spell's name, picture and caption come from hero A's result; B's result, the
        // difference and both kills come from the compared row, which groups holds at the list's
        // enum value as index.
        const SpellResult &result = comparison.heroA().result(list);
        const ComparedRow &group = groups[static_cast<std::size_t>(list)];
        val shown = val::object();
        shown.set("spellname", result.spellname);
        shown.set("picture", pictureFile(result.spellname));
        shown.set("basePower", result.basePower);
        shown.set("caption", result.caption);
        shown.set("result", result.result);
        shown.set("explanation", result.explanation);
        shown.set("resultB", group.resultB);
        shown.set("difference", group.difference);
        shown.set("killsA", killsFigures(group.killsA));
        shown.set("killsB", killsFigures(group.killsB));
        shown.set("killsDifference", group.killsDifference);
        results.set(key(list), shown);
    }
    val figures = val::object();
    figures.set("comparing", comparing);
    figures.set("fields", fields);
    figures.set("skills", skills);
    figures.set("stack", stack);
    figures.set("results", results);
    figures.set("announcement", comparison.announcement());
    figures.set("fragment", comparison.fragment());
    figures.set("summary", comparison.summary());
    return figures;
}

std::string PageCalculator::tableRows(const std::string &list, bool strongestFirst) {
    // A list that does not exist returns "" before the cache is touched.
    const auto found = listNamed(list);
    if (!found)
        return {};
    // The tables are recomputed when none are cached since the last change, or when they were made
    // for the other order: after a change, three calls in the same order compute once and reuse
    // twice, while switching order recomputes.
    if (tablesOrder != order(strongestFirst)) {
        tables = comparison.spellTables(order(strongestFirst));
        tablesOrder = order(strongestFirst);
    }
    // The row marked current is the one whose name equals hero A's selected spell in this list.
    return page::tableRows(tables[static_cast<std::size_t>(*found)],
                           comparison.heroA().result(*found).spellname, comparison.comparing());
}

} // namespace arvandel::page

EMSCRIPTEN_BINDINGS(arvandel) {
    using arvandel::page::PageCalculator;
    // Exposed to the page's script as Calculator, built from the decimal separator and minus sign
    // strings that the constructor puts into a NumberConvention, with each method under its own
    // name.
    emscripten::class_<PageCalculator>("Calculator")
        .constructor<std::string, std::string>()
        .function("type", &PageCalculator::type)
        .function("chooseSkill", &PageCalculator::chooseSkill)
        .function("chooseSpell", &PageCalculator::chooseSpell)
        .function("restore", &PageCalculator::restore)
        .function("compare", &PageCalculator::compare)
        .function("swap", &PageCalculator::swap)
        .function("compareWith", &PageCalculator::compareWith)
        .function("figures", &PageCalculator::figures)
        .function("tableRows", &PageCalculator::tableRows);
}
