#include "web/page_html.h"

#include <array>

namespace arvandel::page {

namespace {

// The input whose link key is `wanted`.
template <typename Enum, std::size_t size>
std::optional<Enum> named(const std::array<Enum, size> &inputs, std::string_view wanted) {
    for (const Enum input : inputs) {
        if (LinkKey(input) == wanted)
            return input;
    }
    return std::nullopt;
}

// The result as a table cell shows it: where the spell's caption differs from its column's
// ("Nr. of Lives:" under "Hitpoints"), the cell names it.
std::string shownResult(SpellList list, const EverySpellRow &row) {
    if (row.caption == ResultCaption(list))
        return row.result;
    return row.caption + ' ' + row.result;
}

} // namespace

std::optional<HeroField> fieldNamed(std::string_view wanted) {
    return named(heroFields, wanted);
}

std::optional<HeroSkill> skillNamed(std::string_view wanted) {
    return named(heroSkills, wanted);
}

std::optional<SpellList> listNamed(std::string_view wanted) {
    return named(spellLists, wanted);
}

std::string escaped(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string pictureFile(std::string_view spellname) {
    return "spells/" + PictureName(spellname) + ".png";
}

std::string tableRows(const EverySpellTable &table, std::string_view selected) {
    std::string html;
    for (const EverySpellRow &row : table.rows) {
        const std::string name = escaped(row.spellname);
        html += row.spellname == selected ? "<tr aria-current=\"true\">" : "<tr>";
        html += R"(<th scope="row"><button type="button">)" + name + "</button></th><td>" +
                escaped(row.basePower) + "</td><td>" + escaped(shownResult(table.list, row)) +
                "</td></tr>";
    }
    return html;
}

} // namespace arvandel::page
