/*
 * Compares two heroes, each a Calculator of its own, and keeps what they share: the selected
 * spells and a stack for damage. Hero B exists only while comparing; inputs go to one side, and
 * spell choices go to A and then B. Difference reads shown figures as exact decimals, so two equal
 * texts differ by exactly 0. fragment() writes A's link, then B's inputs under the "b-" prefix,
 * then the stack; restore() reads them back in that order.
 */
#include "calculation/comparison.h"

#include "calculation/link_text.h"
#include "calculation/shown_decimal.h"

#include <algorithm>

namespace arvandel {

namespace {

// As many significant digits as FormatNumber shows.
constexpr int shownDigits = 15;

template <typename Enum> constexpr std::size_t at(Enum value) {
    return static_cast<std::size_t>(value);
}

// B - A of two shown figures, exactly; std::nullopt where a text is no number.
std::optional<ShownDecimal> exactDifference(std::string_view shownA, std::string_view shownB,
                                            const NumberConvention &convention) {
    // Reading both texts as ShownDecimal keeps the subtraction exact; the result is left unrounded
    // for announcement() to round.
    const auto a = ShownDecimal::read(shownA, convention);
    const auto b = ShownDecimal::read(shownB, convention);
    if (!a || !b)
        return std::nullopt;
    return *b - *a;
}

// "+12", "−3" with the convention's minus sign, "0".
std::string signedText(const ShownDecimal &value, const NumberConvention &convention) {
    // Only a positive value gets "+"; a negative one carries the minus from text(), and zero gets
    // none.
    return (value.isZero() || value.isNegative() ? "" : "+") + value.text(convention);
}

// Every key hero B can have in a link.
std::vector<std::string> secondHeroKeys() {
    // Six keys in all: the four fields, then the two skills, each after "b-".
    std::vector<std::string> keys;
    keys.reserve(heroFields.size() + heroSkills.size());
    for (const HeroField field : heroFields)
        keys.push_back(std::string(secondHeroKeyPrefix) + std::string(LinkKey(field)));
    for (const HeroSkill skill : heroSkills)
        keys.push_back(std::string(secondHeroKeyPrefix) + std::string(LinkKey(skill)));
    return keys;
}

} // namespace

// Example: A "40" and B "50" give an exact 10, shown "+10", and 10 × 100 / 40 = 25.0 on one
// decimal, shown "+25", so the text is "+10 (+25 %)".
std::string Difference(std::string_view shownA, std::string_view shownB,
                       const NumberConvention &convention) {
    const auto a = ShownDecimal::read(shownA, convention);
    const auto b = ShownDecimal::read(shownB, convention);
    if (!a || !b)
        return {};
    const ShownDecimal exact = *b - *a;
    std::string text = signedText(exact.roundedToSignificant(shownDigits), convention);
    // Where A is zero no percentage is given, which also keeps the division from dividing by 0.
    if (a->isZero())
        return text;
    // Dividing by A's magnitude gives the percentage the difference's sign: A "−40" and B "−30"
    // give +10 and +25 %.
    const ShownDecimal percent = *exact.timesPowerOfTen(2).dividedBy(a->magnitude(), 1);
    return text + " (" + signedText(percent, convention) + " %)";
}

Comparison::Comparison(NumberConvention convention)
    : a(std::make_unique<Calculator>(std::move(convention))) {}

const Calculator &Comparison::hero(HeroSide side) const {
    return side == HeroSide::B && b ? *b : *a;
}

Calculator &Comparison::mutableHero(HeroSide side) {
    return side == HeroSide::B && b ? *b : *a;
}

// B restores A's fragment, so it copies A's accepted inputs and selected spells but not a text A
// refused.
void Comparison::compare(bool on) {
    if (on && !b) {
        b = std::make_unique<Calculator>(convention());
        b->restore(a->fragment());
    } else if (!on) {
        b.reset();
    }
}

void Comparison::compareWith(std::string_view fragment) {
    // Restoring into a separate calculator puts the other link's inputs through the rules before
    // they are written as B's. Its spell keys are not used, and the string carries no stack keys,
    // so the stack stays.
    Calculator other(convention());
    other.restore(fragment);
    // Hero A's keys come first, and the first of a repeated key wins.
    restore(a->fragment() + '&' + other.heroFragment(secondHeroKeyPrefix));
}

void Comparison::swapHeroes() {
    if (b)
        std::swap(a, b);
}

bool Comparison::type(HeroSide side, HeroField field, std::string_view text) {
    // Refuses here rather than letting mutableHero() fall back to hero A.
    if (side == HeroSide::B && !b)
        return false;
    return mutableHero(side).type(field, text);
}

bool Comparison::chooseSkill(HeroSide side, HeroSkill skill, std::string_view level) {
    if (side == HeroSide::B && !b)
        return false;
    return mutableHero(side).chooseSkill(skill, level);
}

bool Comparison::chooseSpell(SpellList list, std::string_view spellname) {
    // A decides; B is built the same way, so it holds the same names and takes the same one.
    if (!a->chooseSpell(list, spellname))
        return false;
    if (b)
        b->chooseSpell(list, spellname);
    return true;
}

bool Comparison::typeStack(StackField field, std::string_view text) {
    StackInput &input = stackInputs[at(field)];
    // Kept even when refused; the accepted text and value change only when StackRule takes it.
    input.typed = text;
    const std::optional<StackEntry> entry = StackRule(text);
    if (!entry)
        return false;
    input.accepted = input.typed;
    input.value = entry->value;
    return true;
}

const std::string &Comparison::stackText(StackField field) const {
    return stackInputs[at(field)].typed;
}

const std::string &Comparison::acceptedStackText(StackField field) const {
    return stackInputs[at(field)].accepted;
}

std::optional<std::int32_t> Comparison::stackValue(StackField field) const {
    return stackInputs[at(field)].value;
}

std::string Comparison::stackHint(StackField field) const {
    const StackInput &input = stackInputs[at(field)];
    // The hint shows while the last typed text was refused, built from the value last taken.
    return input.typed == input.accepted ? std::string() : StackHint(input.value);
}

std::optional<Stack> Comparison::stack() const {
    const auto hitPoints = stackValue(StackField::HitPoints);
    const auto count = stackValue(StackField::Count);
    if (!hitPoints || !count)
        return std::nullopt;
    return Stack{*hitPoints, *count};
}

std::optional<Kills> Comparison::killsOf(std::string_view shownDamage) const {
    const std::optional<Stack> given = stack();
    if (!given)
        return std::nullopt;
    return KillsOf(shownDamage, *given, convention());
}

std::optional<Kills> Comparison::kills(HeroSide side) const {
    if (side == HeroSide::B && !b)
        return std::nullopt;
    // The kills are worked out from the hero's shown damage text, not from a recomputed number.
    return killsOf(hero(side).result(SpellList::Damage).result);
}

ComparedRow Comparison::compared(SpellList list, const EverySpellRow &rowA,
                                 const EverySpellRow *rowB) const {
    ComparedRow row;
    row.a = rowA;
    // Without B, B's fields and the difference stay empty.
    if (rowB != nullptr) {
        row.resultB = rowB->result;
        row.difference = Difference(rowA.result, rowB->result, convention());
    }
    // Kills apply only to damage spells.
    if (list != SpellList::Damage)
        return row;
    row.killsA = killsOf(rowA.result);
    // B's kills are tried only where A's were worked out.
    if (rowB != nullptr && row.killsA) {
        row.killsB = killsOf(rowB->result);
        if (row.killsB)
            row.killsDifference = Difference(std::to_string(row.killsA->killed),
                                             std::to_string(row.killsB->killed), convention());
    }
    return row;
}

std::array<ComparedTable, spellLists.size()> Comparison::spellTables(SpellOrder order) const {
    // A's table sets the order. B's rows are matched to it by name, not by position, so B is
    // fetched in catalogue order, and a spell missing from B gets no B figures.
    const auto tablesA = a->spellTables(order);
    std::array<EverySpellTable, spellLists.size()> tablesB;
    if (b)
        tablesB = b->spellTables(SpellOrder::Catalogue);
    std::array<ComparedTable, spellLists.size()> tables;
    for (const SpellList list : spellLists) {
        const auto &rowsB = tablesB[at(list)].rows;
        ComparedTable &table = tables[at(list)];
        table.list = list;
        for (const EverySpellRow &rowA : tablesA[at(list)].rows) {
            const auto rowB =
                std::find_if(rowsB.begin(), rowsB.end(), [&](const EverySpellRow &row) {
                    return row.spellname == rowA.spellname;
                });
            table.rows.push_back(compared(list, rowA, rowB == rowsB.end() ? nullptr : &*rowB));
        }
    }
    return tables;
}

std::array<ComparedRow, spellLists.size()> Comparison::groups() const {
    // The selected spells' rows, from the figures the heroes already show.
    const auto rowOf = [](const SpellResult &shown) {
        return EverySpellRow{.spellname = shown.spellname,
                             .basePower = shown.basePower,
                             .result = shown.result,
                             .caption = shown.caption};
    };
    std::array<ComparedRow, spellLists.size()> rows;
    for (const SpellList list : spellLists) {
        const EverySpellRow rowA = rowOf(a->result(list));
        if (b) {
            const EverySpellRow rowB = rowOf(b->result(list));
            rows[at(list)] = compared(list, rowA, &rowB);
        } else {
            rows[at(list)] = compared(list, rowA, nullptr);
        }
    }
    return rows;
}

std::string Comparison::announcement() const {
    std::string sentences = a->announcement();
    if (!b)
        return sentences;
    sentences += " Second hero: ";
    for (const SpellList list : spellLists) {
        const SpellResult &shownB = b->result(list);
        if (list != spellLists.front())
            sentences += "; ";
        sentences += shownB.spellname + " " + shownB.result + ", ";
        const auto difference =
            exactDifference(a->result(list).result, shownB.result, convention());
        // A figure that is no number is announced as "the same", like an exact difference of 0.
        if (!difference || difference->isZero()) {
            sentences += "the same";
            continue;
        }
        // The magnitude is shown because "less" or "more" gives the sign: A 102 and B 120 give "18
        // more".
        sentences += difference->roundedToSignificant(shownDigits).magnitude().text(convention());
        sentences += difference->isNegative() ? " less" : " more";
    }
    return sentences + ".";
}

std::string Comparison::summary() const {
    // Uses A's accepted level text, not what is typed, and its chosen skill levels.
    return "Level " + a->acceptedText(HeroField::Level) + ", magic " + a->skill(HeroSkill::Magic) +
           ", sorcery " + a->skill(HeroSkill::Sorcery);
}

std::string Comparison::fragment() const {
    std::string link = a->fragment();
    // All six of B's inputs are written, so restore() opens comparing from them.
    if (b)
        link += '&' + b->heroFragment(secondHeroKeyPrefix);
    for (const StackField field : stackFields) {
        if (const auto value = stackValue(field))
            AppendLinkItem(link, LinkKey(field), std::to_string(*value));
    }
    return link;
}

void Comparison::restore(std::string_view fragment) {
    a->restore(fragment);
    const std::vector<std::string> keys = secondHeroKeys();
    // B is rebuilt each time, even while comparing, so earlier B inputs the fragment lacks take
    // A's restored values.
    if (std::any_of(keys.begin(), keys.end(),
                    [&](const std::string &key) { return LinkValue(fragment, key).has_value(); })) {
        b = std::make_unique<Calculator>(convention());
        b->restore(a->fragment());
        b->restoreHero(fragment, secondHeroKeyPrefix);
    }
    for (const StackField field : stackFields) {
        const auto value = LinkValue(fragment, LinkKey(field));
        // Checking StackRule first keeps a refused link value from replacing the field's typed
        // text, which typeStack() would otherwise store.
        if (value && StackRule(*value))
            typeStack(field, *value);
    }
}

} // namespace arvandel
