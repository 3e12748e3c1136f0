/*
 * Keeps one hero's inputs and works out what each of the three spell groups shows for its selected
 * spell. The constructor builds the catalogue, groups its names by list, sets the starting inputs
 * and selects each list's first spell. Each taken input or choice recomputes groups through
 * update(), which calls figures(). spellTables() runs the same computation for every spell,
 * without explanations. fragment() writes the accepted inputs and selected spells as link items.
 * restore() hands them back through type(), chooseSkill() and chooseSpell(), so a link passes the
 * same rules as typing.
 */
#include "calculation/calculator.h"

#include "calculation/explanation.h"
#include "calculation/link_text.h"
#include "calculation/strength.h"

#include <algorithm>
#include <optional>

namespace arvandel {

namespace {

// The items of each skill list; chooseSkill() refuses any other text.
constexpr std::array<std::string_view, 6> levels{"0", "1", "2", "3", "4", "5"};

// Each input's key in a link, indexed by the input. The link lists them in the order that
// fragment() writes: level, the two skills, the other fields, then the three spells.
constexpr std::array<std::string_view, heroFields.size()> fieldKeys{"level", "artefact", "class",
                                                                    "grail"};
// These arrays are read through at(), so each must keep its enum's value order.
constexpr std::array<std::string_view, heroSkills.size()> skillKeys{"magic", "sorcery"};
constexpr std::array<std::string_view, spellLists.size()> spellKeys{"damage", "spell", "summon"};

template <typename Enum> constexpr std::size_t at(Enum value) {
    return static_cast<std::size_t>(value);
}

// What a group shows for a spell, as its computation writes it: the base power goes through
// the text of its label. The explanation is written only where it is shown: a table of every
// spell has no use for it, and it is most of a row's cost.
enum class Explained { No, Yes };
// Sets strength to the result as a number. hero is a copy, so setting IsHolyWord for a damage
// spell touches only this computation. That lets spellTables() give each damage spell its own
// flag.
SpellResult figures(SpellList list, std::string_view spellname, double basePower,
                    HeroModifiers hero, const NumberConvention &numbers, double &strength,
                    Explained explained) {
    SpellResult shown;
    shown.spellname = spellname;
    shown.basePower = FormatNumber(basePower, numbers);
    shown.caption = ResultCaption(list, spellname);
    // The computation uses the base power as shown, read back from its text, so the result agrees
    // with the figure beside it; a text that does not read back counts as 0.
    const double base = ParseNumber(shown.basePower, numbers).value_or(0);
    switch (list) {
    case SpellList::Damage:
        hero.IsHolyWord = IsHolyWordSpell(spellname);
        strength = DirectDamage(base, hero);
        shown.result = FormatNumber(strength, numbers);
        if (explained == Explained::Yes)
            shown.explanation = DirectDamageExplanation(base, hero, numbers);
        break;
    case SpellList::Other:
        strength = SpellPower(base, hero);
        shown.result = FormatNumber(strength, numbers);
        if (explained == Explained::Yes)
            shown.explanation = SpellPowerExplanation(base, hero, numbers);
        break;
    case SpellList::Summoning:
        // strength keeps the count as a number for sorting, while the shown text comes from
        // CreatureCountText.
        strength = CreatureCount(base, hero);
        shown.result = CreatureCountText(base, hero, numbers);
        if (explained == Explained::Yes)
            shown.explanation = CreatureCountExplanation(base, hero, numbers);
        break;
    }
    return shown;
}

} // namespace

std::string_view LinkKey(HeroField field) {
    return fieldKeys[at(field)];
}

std::string_view LinkKey(HeroSkill skill) {
    return skillKeys[at(skill)];
}

std::string_view LinkKey(SpellList list) {
    return spellKeys[at(list)];
}

Calculator::Calculator(NumberConvention convention) : numbers(std::move(convention)) {
    FillDamageSpells();
    // item() is walked from 1 to count(), so each list's names keep catalogue order; CurrentSpell
    // is only a cursor here and is left null afterwards.
    for (std::ptrdiff_t i = 1; i <= Spells.count(); ++i) {
        CurrentSpell = &Spells.item(i);
        names[at(ListOf(CurrentSpell->SpellType))].push_back(CurrentSpell->Spellname);
    }
    CurrentSpell = nullptr;

    // Typed and accepted "1" match modifiers.Level below, so the first fragment() already writes
    // level=1.
    fields[at(HeroField::Level)] = {"1", "1"};
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail})
        fields[at(field)] = {"0", "0"};
    skills.fill(std::string(levels.front()));
    modifiers.Level = 1;
    // Selecting last, after the inputs are set, makes each chooseSpell() compute its group's first
    // result; front() needs each list to hold at least one spell.
    for (const SpellList list : spellLists)
        chooseSpell(list, names[at(list)].front());
}

// Copies each row of spellTable(), whatever its SpellType, into a new Spell that Spells then owns.
void Calculator::FillDamageSpells() {
    for (const SpellRow &row : spellTable()) {
        auto spell = std::make_unique<Spell>();
        CurrentSpell = spell.get();
        CurrentSpell->Spellname = row.Spellname;
        CurrentSpell->BasePower = row.BasePower;
        CurrentSpell->SpellType = row.SpellType;
        Spells.add(std::move(spell));
        CurrentSpell = nullptr;
    }
}

std::span<const std::string> Calculator::spells(SpellList list) const {
    return names[at(list)];
}

std::span<const std::string_view> Calculator::skillLevels() {
    return levels;
}

bool Calculator::type(HeroField field, std::string_view text) {
    Field &input = fields[at(field)];
    // The text is kept even when refused, so text() shows it while acceptedText() and the
    // modifiers keep the last value a rule took.
    input.typed = text;
    bool taken = false;
    if (field == HeroField::Level) {
        if (const std::optional<std::int16_t> level = AcceptedLevel(text, numbers)) {
            modifiers.Level = *level;
            taken = true;
        }
    } else if (const std::optional<double> term = PercentBonus(text, numbers)) {
        (field == HeroField::Artefact    ? modifiers.ArtefactBonus
         : field == HeroField::HeroClass ? modifiers.HeroClassBonus
                                         : modifiers.GrailBonus) = *term;
        taken = true;
    }
    // A hero value can change every group, so all three are recomputed.
    if (taken) {
        input.accepted = input.typed;
        HeroStatChange();
    }
    return taken;
}

const std::string &Calculator::text(HeroField field) const {
    return fields[at(field)].typed;
}

const std::string &Calculator::acceptedText(HeroField field) const {
    return fields[at(field)].accepted;
}

bool Calculator::chooseSkill(HeroSkill skill, std::string_view level) {
    // Both the list and SkillBonus must take the level; a refusal leaves skill and modifier
    // untouched.
    if (std::find(levels.begin(), levels.end(), level) == levels.end())
        return false;
    const std::optional<double> term = SkillBonus(level, numbers);
    if (!term)
        return false;
    skills[at(skill)] = level;
    (skill == HeroSkill::Magic ? modifiers.MagicSkillBonus : modifiers.SorceryBonus) = *term;
    HeroStatChange();
    return true;
}

bool Calculator::chooseSpell(SpellList list, std::string_view spellname) {
    const auto &listed = names[at(list)];
    // Only this list's names are taken, though findByName() searches the whole catalogue.
    if (std::find(listed.begin(), listed.end(), spellname) == listed.end())
        return false;
    CurrentSpell = Spells.findByName(spellname);
    selected[at(list)] = CurrentSpell;
    // Only the damage choice sets the kept IsHolyWord, so hero() follows the selected damage
    // spell; only this list's group is recomputed.
    if (list == SpellList::Damage)
        modifiers.IsHolyWord = IsHolyWordSpell(spellname);
    update(list);
    return true;
}

const std::string &Calculator::skill(HeroSkill skill) const {
    return skills[at(skill)];
}

const SpellResult &Calculator::result(SpellList list) const {
    return results[at(list)];
}

void Calculator::update(SpellList list) {
    const Spell *spell = selected[at(list)];
    // A list with no selected spell keeps its last result; the strength is not needed for one
    // group.
    if (spell == nullptr)
        return;
    double strength = 0;
    results[at(list)] = figures(list, spell->Spellname, spell->BasePower, modifiers, numbers,
                                strength, Explained::Yes);
}

void Calculator::HeroStatChange() {
    for (const SpellList list : spellLists)
        update(list);
}

std::string Calculator::announcement() const {
    std::string sentences;
    // Captions lose a trailing colon: "Nr. of Lives:" with result 7 gives "Raise Skeletons, Nr. of
    // Lives: 7.", sentences joined by spaces.
    for (const SpellResult &shown : results) {
        std::string_view caption = shown.caption;
        if (caption.ends_with(':'))
            caption.remove_suffix(1);
        if (!sentences.empty())
            sentences += ' ';
        sentences += shown.spellname + ", " + std::string(caption) + ": " + shown.result + ".";
    }
    return sentences;
}

std::string Calculator::fragment() const {
    std::string link = heroFragment({});
    for (const SpellList list : spellLists)
        AppendLinkItem(link, LinkKey(list), result(list).spellname);
    return link;
}

// Writes level, both skills, then artefact, class and grail. Field texts go from the calculator's
// convention to plainConvention, and one that cannot be converted is written as an empty value.
// Skill levels are written as chosen.
std::string Calculator::heroFragment(std::string_view keyPrefix) const {
    std::string link;
    const auto add = [&](std::string_view key, std::string_view value) {
        AppendLinkItem(link, std::string(keyPrefix) + std::string(key), value);
    };
    const auto addField = [&](HeroField field) {
        add(LinkKey(field),
            ConvertNumberText(acceptedText(field), numbers, plainConvention).value_or(""));
    };
    addField(HeroField::Level);
    for (const HeroSkill skill : heroSkills)
        add(LinkKey(skill), skills[at(skill)]);
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail})
        addField(field);
    return link;
}

// The hero comes before the spells; a missing key leaves its input as it was.
void Calculator::restore(std::string_view fragment) {
    restoreHero(fragment, {});
    for (const SpellList list : spellLists) {
        if (const auto value = LinkValue(fragment, LinkKey(list)))
            chooseSpell(list, *value);
    }
}

// Values go from plainConvention back to the calculator's convention and through type(), so each
// field's rule decides. A refused value still replaces the typed text but not the accepted one,
// and a value that does not convert is passed over.
void Calculator::restoreHero(std::string_view fragment, std::string_view keyPrefix) {
    const auto valueOf = [&](std::string_view key) {
        return LinkValue(fragment, std::string(keyPrefix) + std::string(key));
    };
    const auto restoreField = [&](HeroField field) {
        if (const auto value = valueOf(LinkKey(field))) {
            if (const auto typed = ConvertNumberText(*value, plainConvention, numbers))
                type(field, *typed);
        }
    };
    restoreField(HeroField::Level);
    for (const HeroSkill skill : heroSkills) {
        if (const auto value = valueOf(LinkKey(skill)))
            chooseSkill(skill, *value);
    }
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail})
        restoreField(field);
}

// Rows come from figures() on a copy of the accepted modifiers without explanations, so the
// selected spells and their results stay as they are.
std::array<EverySpellTable, spellLists.size()> Calculator::spellTables(SpellOrder order) const {
    std::array<EverySpellTable, spellLists.size()> tables;
    for (const SpellList list : spellLists) {
        EverySpellTable &table = tables[at(list)];
        table.list = list;
        for (const std::string &name : names[at(list)]) {
            const Spell *spell = Spells.findByName(name);
            EverySpellRow row;
            const SpellResult shown = figures(list, name, spell->BasePower, modifiers, numbers,
                                              row.strength, Explained::No);
            row.spellname = shown.spellname;
            row.basePower = shown.basePower;
            row.result = shown.result;
            row.caption = shown.caption;
            table.rows.push_back(std::move(row));
        }
        // stable_sort keeps catalogue order among equal strengths; SpellOrder::Catalogue leaves
        // the rows as the names list them.
        if (order == SpellOrder::StrongestFirst)
            std::stable_sort(table.rows.begin(), table.rows.end(),
                             [](const EverySpellRow &a, const EverySpellRow &b) {
                                 return a.strength > b.strength;
                             });
    }
    return tables;
}

} // namespace arvandel
