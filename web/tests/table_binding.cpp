// What only the tests ask of the core's module, built into its Node.js build alone: the page
// itself gets its tables as HTML (tableRows).

#include "web/binding.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace {

using emscripten::val;

// The every-spell tables as the differential test compares them with the native core's: for
// each list's link key, its rows' figures, hero B's and the kills included.
val tables(const arvandel::page::PageCalculator &calculator, bool strongestFirst) {
    const auto order =
        strongestFirst ? arvandel::SpellOrder::StrongestFirst : arvandel::SpellOrder::Catalogue;
    val byList = val::object();
    for (const arvandel::ComparedTable &table : calculator.model().spellTables(order)) {
        val rows = val::array();
        for (const arvandel::ComparedRow &compared : table.rows) {
            const arvandel::EverySpellRow &row = compared.a;
            val shown = val::object();
            shown.set("spellname", row.spellname);
            shown.set("basePower", row.basePower);
            shown.set("result", row.result);
            shown.set("caption", row.caption);
            shown.set("resultB", compared.resultB);
            shown.set("difference", compared.difference);
            shown.set("killsA", compared.killsA ? compared.killsA->text : std::string());
            shown.set("killsB", compared.killsB ? compared.killsB->text : std::string());
            shown.set("killsDifference", compared.killsDifference);
            rows.call<void>("push", shown);
        }
        byList.set(std::string(arvandel::LinkKey(table.list)), rows);
    }
    return byList;
}

} // namespace

EMSCRIPTEN_BINDINGS(arvandel_tests) {
    emscripten::function("tables", &tables);
}
