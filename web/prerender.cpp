// Writes the page's start figures, lists and tables, as the calculator shows them when it starts
// (under "." and "-"), as CMake variables for the page's template: the built page shows the
// calculator before its script runs, and without one.
//   arvandel_prerender > start.cmake
// Each variable is ARVANDEL_START_<NAME>, e.g. ARVANDEL_START_DAMAGE_RESULT; the page's
// template (index.html.in) names the ones it uses.

#include "calculation/calculator.h"
#include "calculation/comparison.h"
#include "calculation/information.h"
#include "web/page_html.h"

#include <cstdio>
#include <string>
#include <string_view>

using namespace arvandel;

namespace {

std::string upper(std::string_view text) {
    std::string name(text);
    for (char &c : name) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

// set(ARVANDEL_START_<NAME> [==[value]==]): a bracket argument takes the text as it is.
bool write(std::string_view name, std::string_view value) {
    constexpr std::string_view close = "]==]";
    if (value.find(close) != std::string_view::npos) {
        std::fprintf(stderr, "arvandel_prerender: %.*s holds %.*s\n", int(name.size()), name.data(),
                     int(close.size()), close.data());
        return false;
    }
    const std::string line = "set(ARVANDEL_START_" + upper(name) + " [==[" + std::string(value) +
                             std::string(close) + ")\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    return true;
}

std::string option(std::string_view item, bool selected) {
    const std::string text = page::escaped(item);
    return std::string(selected ? "<option selected>" : "<option>") + text + "</option>";
}

} // namespace

int main() {
    const Comparison comparison(plainConvention);
    const Calculator &calculator = comparison.heroA();
    bool written = true;
    const auto add = [&written](std::string_view name, std::string_view value) {
        written = write(name, value) && written;
    };

    for (const HeroField field : heroFields)
        add(LinkKey(field), page::escaped(calculator.text(field)));
    for (const HeroSkill list : heroSkills) {
        std::string options;
        for (const std::string_view level : Calculator::skillLevels())
            options += option(level, level == calculator.skill(list));
        add(std::string(LinkKey(list)) + "_options", options);
    }
    const auto tables = comparison.spellTables(SpellOrder::StrongestFirst);
    for (const SpellList list : spellLists) {
        const std::string prefix = std::string(LinkKey(list)) + '_';
        const SpellResult &shown = calculator.result(list);
        std::string options;
        for (const std::string &spellname : calculator.spells(list))
            options += option(spellname, spellname == shown.spellname);
        add(prefix + "options", options);
        add(prefix + "title", page::escaped(ListTitle(list)));
        add(prefix + "spell", page::escaped(shown.spellname));
        add(prefix + "picture", page::escaped(page::pictureFile(shown.spellname)));
        add(prefix + "base", page::escaped(shown.basePower));
        add(prefix + "caption", page::escaped(shown.caption));
        add(prefix + "result", page::escaped(shown.result));
        add(prefix + "explanation", page::escaped(shown.explanation));
        // The column's heading is the list's usual caption, without its colon.
        std::string_view heading = ResultCaption(list);
        if (heading.ends_with(':'))
            heading.remove_suffix(1);
        add(prefix + "heading", page::escaped(heading));
        add(prefix + "rows",
            page::tableRows(tables[static_cast<std::size_t>(list)], shown.spellname, false));
    }
    add("about_title", page::escaped(InformationTitle));
    std::string about;
    for (const std::string &paragraph : InformationParagraphs(ARVANDEL_VERSION))
        about += "<p>" + page::escaped(paragraph) + "</p>";
    add("about", about);
    std::fflush(stdout);
    return written ? 0 : 1;
}
