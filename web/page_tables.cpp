#include "web/page_tables.h"

#include "web/page_mirror.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QUrl>
#include <algorithm>
#include <emscripten/bind.h>
#include <string>

namespace arvandel {

namespace {

using emscripten::val;

// The page's one handler of the section's events; the page has one section, for one window.
PageTables *pageTables = nullptr;

void onSpellsEvent(val event) {
    if (pageTables != nullptr)
        pageTables->handle(event);
}

void setAttribute(const val &element, const char *name, const std::string &value) {
    element.call<void>("setAttribute", std::string(name), value);
}

// Writes a cell's text only when it differs from what was written last.
void write(val &cell, QString &written, const QString &text) {
    if (written == text)
        return;
    cell.set("textContent", text.toStdString());
    written = text;
}

// A caption as a column header reads: "Direct Damage:" -> "Direct Damage".
QString header(QString caption) {
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// The result as the cell shows it: where the window's caption over the result differs from the
// column's ("Nr. of Lives:" under "Hitpoints"), the cell names it.
QString shownResult(SpellList list, const SpellTableRow &row) {
    if (row.caption == ResultCaption(list))
        return row.result;
    return row.caption + u' ' + row.result;
}

const std::array<const char *, spellLists.size()> listNames{"cboDamageS", "cboSpell", "cboSummon"};
// How a link names each list's spell.
const std::array<const char *, spellLists.size()> linkKeys{"damage", "spell", "summon"};

// A table's HTML, its rows as `table` orders them, the spell `selected` marked.
QString tableHtml(std::size_t index, const SpellTable &table, const QString &selected) {
    QString html = QStringLiteral("<div class=\"arvandel-table-box\"><table><caption>") +
                   QString(ListTitle(table.list)).toHtmlEscaped() +
                   QStringLiteral("</caption><thead><tr>");
    for (const QString &title :
         {QStringLiteral("Spell"), QStringLiteral("Base power"), header(ResultCaption(table.list))})
        html +=
            QStringLiteral("<th scope=\"col\">") + title.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead><tbody>");
    for (const SpellTableRow &row : table.rows) {
        const QString name = row.spellname.toHtmlEscaped();
        html +=
            QStringLiteral("<tr data-list=\"%1\" data-spell=\"%2\"%3><th scope=\"row\">"
                           "<button type=\"button\">%2</button></th><td>%4</td><td>%5</td>"
                           "</tr>")
                .arg(index)
                .arg(name,
                     row.spellname == selected ? QStringLiteral(" aria-current=\"true\"")
                                               : QString(),
                     row.basePower.toHtmlEscaped(), shownResult(table.list, row).toHtmlEscaped());
    }
    return html + QStringLiteral("</tbody></table></div>");
}

} // namespace

PageTables::PageTables(Form1 &window, PageMirror &mirror, const QLocale &locale, QObject *parent)
    : QObject(parent), window(window), mirror(mirror), locale(locale) {
    pageTables = this;
    pending.setSingleShot(true);
    pending.setInterval(0);
    connect(&pending, &QTimer::timeout, this, &PageTables::update);
    const auto schedule = [this] {
        if (!pending.isActive())
            pending.start();
    };
    connect(&window, &Form1::heroModifiersChanged, this, schedule);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tables[i].list = window.findChild<QComboBox *>(QLatin1String(listNames[i]));
        connect(tables[i].list, &QComboBox::currentIndexChanged, this, schedule);
    }
    // Nothing is added to the page before the window has drawn its first frame.
    window.installEventFilter(this);
}

PageTables::~PageTables() {
    pageTables = nullptr;
}

bool PageTables::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &window && event->type() == QEvent::Paint) {
        window.removeEventFilter(this);
        // The frame is composed right after the window is painted; the page grows afterwards.
        QTimer::singleShot(0, this, &PageTables::build);
    }
    return false;
}

// The tables are written into the page in one piece, as HTML, which the browser reads far
// faster than the same rows made element by element: the page stays responsive while it loads.
void PageTables::build() {
    const val document = val::global("document");
    val section = document.call<val>("getElementById", std::string("arvandel-spells"));
    val box = document.call<val>("getElementById", std::string("arvandel-spell-tables"));
    val select = document.call<val>("getElementById", std::string("arvandel-spells-order"));
    if (section.isNull() || box.isNull() || select.isNull())
        return;
    const auto computed = spellTables(window.heroModifiers(), locale, order);
    QString html;
    for (std::size_t t = 0; t < tables.size(); ++t)
        html += tableHtml(t, computed[t], tables[t].list->itemText(tables[t].list->currentIndex()));
    box.set("innerHTML", html.toStdString());

    // What was written, to write only what changes from now on.
    const val bodies = box.call<val>("getElementsByTagName", std::string("tbody"));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        Table &table = tables[t];
        table.body = bodies[t];
        const val rows = table.body["rows"];
        const QString selected = table.list->itemText(table.list->currentIndex());
        for (std::size_t r = 0; r < computed[t].rows.size(); ++r) {
            const SpellTableRow &spell = computed[t].rows[r];
            Row row;
            row.spellname = spell.spellname;
            row.element = rows[r];
            const val cells = row.element["cells"];
            row.basePowerCell = cells[1];
            row.resultCell = cells[2];
            row.basePower = spell.basePower;
            row.result = shownResult(spellLists[t], spell);
            row.selected = spell.spellname == selected;
            table.order.push_back(r);
            table.rows.push_back(std::move(row));
        }
    }
    const val listener = val::module_property("arvandelSpellsEvent");
    select.call<void>("addEventListener", std::string("change"), listener);
    section.call<void>("addEventListener", std::string("click"), listener);
    select.set("disabled", false);
    section.call<void>("removeAttribute", std::string("aria-busy"));
    built = true;
}

void PageTables::update() {
    pending.stop();
    if (!built)
        return;
    const auto computed = spellTables(window.heroModifiers(), locale, order);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        Table &table = tables[t];
        const QString selected = table.list->itemText(table.list->currentIndex());
        std::vector<std::size_t> shownOrder;
        for (const SpellTableRow &spell : computed[t].rows) {
            const auto found =
                std::find_if(table.rows.begin(), table.rows.end(),
                             [&](const Row &row) { return row.spellname == spell.spellname; });
            Row &row = *found;
            shownOrder.push_back(static_cast<std::size_t>(found - table.rows.begin()));
            write(row.basePowerCell, row.basePower, spell.basePower);
            write(row.resultCell, row.result, shownResult(spellLists[t], spell));
            const bool isSelected = row.spellname == selected;
            if (isSelected != row.selected) {
                if (isSelected)
                    setAttribute(row.element, "aria-current", "true");
                else
                    row.element.call<void>("removeAttribute", std::string("aria-current"));
                row.selected = isSelected;
            }
        }
        if (shownOrder != table.order) {
            for (const std::size_t index : shownOrder)
                table.body.call<void>("appendChild", table.rows[index].element);
            table.order = std::move(shownOrder);
        }
    }
}

void PageTables::handle(const val &event) {
    const val target = event["target"];
    if (event["type"].as<std::string>() == "change") {
        order = target["value"].as<std::string>() == "catalogue" ? SpellOrder::Catalogue
                                                                 : SpellOrder::StrongestFirst;
        update();
        return;
    }
    const val row = target.call<val>("closest", std::string("tr[data-spell]"));
    if (row.isNull())
        return;
    const std::size_t table = std::stoul(row["dataset"]["list"].as<std::string>());
    if (table < tables.size())
        choose(table, QString::fromStdString(row["dataset"]["spell"].as<std::string>()));
}

// Through the mirror, as a link with this spell would select it: the window's own rules apply,
// and the link follows.
void PageTables::choose(std::size_t table, const QString &spellname) {
    mirror.restore(QLatin1String(linkKeys[table]) + u'=' +
                   QString::fromLatin1(QUrl::toPercentEncoding(spellname)));
}

} // namespace arvandel

EMSCRIPTEN_BINDINGS(arvandel_page_tables) {
    emscripten::function("arvandelSpellsEvent", &arvandel::onSpellsEvent);
}
