#pragma once

#include "web/spell_table.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <emscripten/val.h>
#include <vector>

class Form1;
class QComboBox;

namespace arvandel {

class PageMirror;

// The tables in the page's section "Every spell for this hero" under the window: one per spell
// list, each spell's base power and its result for the hero the window has accepted, sorted
// strongest first or in catalogue order, the selected spells marked. Choosing a row selects its
// spell in the window through the mirror, as a link would. Built after the window's first frame;
// from then on rewritten once per event-loop turn in which the window changed, cell by cell where a
// text changed.
class PageTables : public QObject {
public:
    // Fills the page's element "arvandel-spell-tables" and enables the section's order list.
    PageTables(Form1 &window, PageMirror &mirror, const QLocale &locale, QObject *parent = nullptr);
    ~PageTables() override;
    PageTables(const PageTables &) = delete;
    PageTables &operator=(const PageTables &) = delete;

    // A click or key in the section, or a change of its order (the page's event).
    void handle(const emscripten::val &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A spell's row on the page and the texts last written into it.
    struct Row {
        QString spellname;
        emscripten::val element = emscripten::val::undefined();
        emscripten::val basePowerCell = emscripten::val::undefined();
        emscripten::val resultCell = emscripten::val::undefined();
        QString basePower;
        QString result;
        bool selected = false;
    };
    struct Table {
        QComboBox *list = nullptr;
        emscripten::val body = emscripten::val::undefined();
        std::vector<Row> rows;          // in the order first written
        std::vector<std::size_t> order; // the rows' order on the page, as indexes into rows
    };

    void build();
    void update();
    void choose(std::size_t table, const QString &spellname);

    Form1 &window;
    PageMirror &mirror;
    QLocale locale;
    SpellOrder order = SpellOrder::StrongestFirst;
    std::array<Table, spellLists.size()> tables;
    QTimer pending; // one update per event-loop turn
    bool built = false;
};

} // namespace arvandel
