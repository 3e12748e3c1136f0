/*
 * Finds an input or list by the link key the page's script names it with, and writes a list's
 * table rows as HTML. Each lookup scans its array for the entry whose LinkKey equals the name,
 * giving nullopt for an unknown name. tableRows walks the compared table's rows and passes every
 * text through escaped. It adds hero B's result and difference only while comparing, and kill
 * columns only for rows with hero A's kills.
 */
#include "web/page_html.h"

#include <array>

namespace arvandel::page {

namespace {

// The input whose link key is `wanted`.
template <typename Enum, std::size_t size>
std::optional<Enum> named(const std::array<Enum, size> &inputs, std::string_view wanted) {
    // A linear scan that returns the first input whose key matches; keys are compared exactly,
    // case included.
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
    // Otherwise the caption, a space and the result are joined in the one cell.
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
    // Only these four characters are replaced; every other byte, UTF-8 sequences included, is
    // copied as it is.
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

std::string tableRows(const ComparedTable &table, std::string_view selected, bool comparing) {
    const auto cell = [](std::string_view text) { return "<td>" + escaped(text) + "</td>"; };
    std::string html;
    for (const ComparedRow &compared : table.rows) {
        const EverySpellRow &row = compared.a;
        const std::string name = escaped(row.spellname);
        html += row.spellname == selected ? "<tr aria-current=\"true\">" : "<tr>";
        html += R"(<th scope="row"><button type="button">)" + name + "</button></th>" +
                cell(row.basePower) + cell(shownResult(table.list, row));
        if (comparing)
            html += cell(compared.resultB) + cell(compared.difference);
        // Kill columns appear only in rows where hero A's figures have kills; while comparing, B's
        // cell is still written, empty when B has none.
        if (compared.killsA) {
            html += cell(compared.killsA->text);
            if (comparing)
                html += cell(compared.killsB ? compared.killsB->text : std::string());
        }
        html += "</tr>";
    }
    return html;
}

} // namespace arvandel::page
