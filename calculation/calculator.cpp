#include "calculation/calculator.h"

#include "calculation/explanation.h"
#include "calculation/strength.h"

#include <algorithm>
#include <optional>

namespace arvandel {

namespace {

constexpr std::array<std::string_view, 6> levels{"0", "1", "2", "3", "4", "5"};

// Each input's key in a link, in the order the link lists them.
constexpr std::array<std::string_view, heroFields.size()> fieldKeys{"level", "artefact", "class",
                                                                    "grail"};
constexpr std::array<std::string_view, heroSkills.size()> skillKeys{"magic", "sorcery"};
constexpr std::array<std::string_view, spellLists.size()> spellKeys{"damage", "spell", "summon"};

template <typename Enum> constexpr std::size_t at(Enum value) {
    return static_cast<std::size_t>(value);
}

// What a group shows for a spell, as its computation writes it: the base power goes through
// the text of its label.
SpellResult figures(SpellList list, std::string_view spellname, double basePower,
                    HeroModifiers hero, const NumberConvention &numbers, double &strength) {
    SpellResult shown;
    shown.spellname = spellname;
    shown.basePower = FormatNumber(basePower, numbers);
    shown.caption = ResultCaption(list, spellname);
    const double base = ParseNumber(shown.basePower, numbers).value_or(0);
    switch (list) {
    case SpellList::Damage:
        hero.IsHolyWord = IsHolyWordSpell(spellname);
        strength = DirectDamage(base, hero);
        shown.result = FormatNumber(strength, numbers);
        shown.explanation = DirectDamageExplanation(base, hero, numbers);
        break;
    case SpellList::Other:
        strength = SpellPower(base, hero);
        shown.result = FormatNumber(strength, numbers);
        shown.explanation = SpellPowerExplanation(base, hero, numbers);
        break;
    case SpellList::Summoning:
        strength = CreatureCount(base, hero);
        shown.result = CreatureCountText(base, hero, numbers);
        shown.explanation = CreatureCountExplanation(base, hero, numbers);
        break;
    }
    return shown;
}

// Link text: every byte but letters, digits and "-._~" as %XX, so a space is "%20" (a "+" would
// stay a "+" in a fragment).
std::string percentEncoded(std::string_view text) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    return encoded;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" back to its byte; a "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The value of the first item of the fragment with this key (decoded), if there is one.
std::optional<std::string> linkValue(std::string_view fragment, std::string_view key) {
    while (!fragment.empty()) {
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view item = fragment.substr(0, end);
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        const std::size_t equals = item.find('=');
        if (percentDecoded(item.substr(0, equals)) != key)
            continue;
        return equals == std::string_view::npos ? std::string()
                                                : percentDecoded(item.substr(equals + 1));
    }
    return std::nullopt;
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
    for (std::ptrdiff_t i = 1; i <= Spells.count(); ++i) {
        CurrentSpell = &Spells.item(i);
        names[at(ListOf(CurrentSpell->SpellType))].push_back(CurrentSpell->Spellname);
    }
    CurrentSpell = nullptr;

    fields[at(HeroField::Level)] = {"1", "1"};
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail})
        fields[at(field)] = {"0", "0"};
    skills.fill(std::string(levels.front()));
    modifiers.Level = 1;
    for (const SpellList list : spellLists)
        chooseSpell(list, names[at(list)].front());
}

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
    input.typed = text;
    bool taken = false;
    if (field == HeroField::Level) {
        if (const std::optional<std::int16_t> level = LevelRule(text, numbers)) {
            modifiers.Level = *level;
            taken = true;
        }
    } else if (const std::optional<double> term = PercentBonus(text, numbers)) {
        (field == HeroField::Artefact    ? modifiers.ArtefactBonus
         : field == HeroField::HeroClass ? modifiers.HeroClassBonus
                                         : modifiers.GrailBonus) = *term;
        taken = true;
    }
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

bool Calculator::chooseSkill(HeroSkill list, std::string_view level) {
    if (std::find(levels.begin(), levels.end(), level) == levels.end())
        return false;
    const std::optional<double> term = SkillBonus(level, numbers);
    if (!term)
        return false;
    skills[at(list)] = level;
    (list == HeroSkill::Magic ? modifiers.MagicSkillBonus : modifiers.SorceryBonus) = *term;
    HeroStatChange();
    return true;
}

bool Calculator::chooseSpell(SpellList list, std::string_view spellname) {
    const auto &listed = names[at(list)];
    if (std::find(listed.begin(), listed.end(), spellname) == listed.end())
        return false;
    CurrentSpell = Spells.findByName(spellname);
    selected[at(list)] = CurrentSpell;
    if (list == SpellList::Damage)
        modifiers.IsHolyWord = IsHolyWordSpell(spellname);
    update(list);
    return true;
}

const std::string &Calculator::skill(HeroSkill list) const {
    return skills[at(list)];
}

const SpellResult &Calculator::result(SpellList list) const {
    return results[at(list)];
}

void Calculator::update(SpellList list) {
    const Spell *spell = selected[at(list)];
    if (spell == nullptr)
        return;
    double strength = 0;
    results[at(list)] =
        figures(list, spell->Spellname, spell->BasePower, modifiers, numbers, strength);
}

void Calculator::HeroStatChange() {
    for (const SpellList list : spellLists)
        update(list);
}

std::string Calculator::announcement() const {
    std::string sentences;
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
    std::string link;
    const auto add = [&link](std::string_view key, std::string_view value) {
        if (!link.empty())
            link += '&';
        link += key;
        link += '=';
        link += percentEncoded(value);
    };
    const auto addField = [&](HeroField field) {
        add(LinkKey(field),
            ConvertNumberText(acceptedText(field), numbers, plainConvention).value_or(""));
    };
    addField(HeroField::Level);
    for (const HeroSkill list : heroSkills)
        add(LinkKey(list), skill(list));
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail})
        addField(field);
    for (const SpellList list : spellLists)
        add(LinkKey(list), result(list).spellname);
    return link;
}

void Calculator::restore(std::string_view fragment) {
    const auto restoreField = [&](HeroField field) {
        if (const auto value = linkValue(fragment, LinkKey(field))) {
            if (const auto typed = ConvertNumberText(*value, plainConvention, numbers))
                type(field, *typed);
        }
    };
    restoreField(HeroField::Level);
    for (const HeroSkill list : heroSkills) {
        if (const auto value = linkValue(fragment, LinkKey(list)))
            chooseSkill(list, *value);
    }
    for (const HeroField field : {HeroField::Artefact, HeroField::HeroClass, HeroField::Grail})
        restoreField(field);
    for (const SpellList list : spellLists) {
        if (const auto value = linkValue(fragment, LinkKey(list)))
            chooseSpell(list, *value);
    }
}

std::array<SpellTable, spellLists.size()> Calculator::spellTables(SpellOrder order) const {
    std::array<SpellTable, spellLists.size()> tables;
    for (const SpellList list : spellLists) {
        SpellTable &table = tables[at(list)];
        table.list = list;
        for (const std::string &name : names[at(list)]) {
            const Spell *spell = Spells.findByName(name);
            SpellTableRow row;
            const SpellResult shown =
                figures(list, name, spell->BasePower, modifiers, numbers, row.strength);
            row.spellname = shown.spellname;
            row.basePower = shown.basePower;
            row.result = shown.result;
            row.caption = shown.caption;
            table.rows.push_back(std::move(row));
        }
        if (order == SpellOrder::StrongestFirst)
            std::stable_sort(table.rows.begin(), table.rows.end(),
                             [](const SpellTableRow &a, const SpellTableRow &b) {
                                 return a.strength > b.strength;
                             });
    }
    return tables;
}

} // namespace arvandel
