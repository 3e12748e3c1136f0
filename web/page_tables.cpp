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

val createIn(val &parent, const char *tag, const QString &text = {}) {
    val element = val::global("document").call<val>("createElement", std::string(tag));
    if (!text.isEmpty())
        element.set("textContent", text.toStdString());
    parent.call<void>("appendChild", element);
    return element;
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

void PageTables::build() {
    val section =
        val::global("document").call<val>("getElementById", std::string("arvandel-spells"));
    if (section.isNull())
        return;
    const val listener = val::module_property("arvandelSpellsEvent");

    val heading = createIn(section, "h2", QStringLiteral("Every spell for this hero"));
    heading.set("id", std::string("arvandel-spells-title"));
    setAttribute(section, "aria-labelledby", "arvandel-spells-title");
    createIn(section, "p",
             QStringLiteral("Each spell's result for the hero set in the window above. Choose a "
                            "spell to select it in the window."));
    val orderLine = createIn(section, "p");
    orderLine.set("className", std::string("arvandel-spells-order"));
    val label = createIn(orderLine, "label", QStringLiteral("Order "));
    label.set("htmlFor", std::string("arvandel-spells-order"));
    val select = createIn(orderLine, "select");
    select.set("id", std::string("arvandel-spells-order"));
    createIn(select, "option", QStringLiteral("Strongest first"))
        .set("value", std::string("strength"));
    createIn(select, "option", QStringLiteral("Catalogue order"))
        .set("value", std::string("catalogue"));
    select.call<void>("addEventListener", std::string("change"), listener);

    const auto catalogue = spellTables(window.heroModifiers(), locale, SpellOrder::Catalogue);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const SpellList list = spellLists[t];
        val box = createIn(section, "div");
        box.set("className", std::string("arvandel-table-box"));
        val table = createIn(box, "table");
        createIn(table, "caption", QString(ListTitle(list)));
        val head = createIn(table, "thead");
        val headRow = createIn(head, "tr");
        for (const QString &title :
             {QStringLiteral("Spell"), QStringLiteral("Base power"), header(ResultCaption(list))})
            setAttribute(createIn(headRow, "th", title), "scope", "col");
        tables[t].body = createIn(table, "tbody");
        for (const SpellTableRow &computed : catalogue[t].rows) {
            Row row;
            row.spellname = computed.spellname;
            row.element = createIn(tables[t].body, "tr");
            setAttribute(row.element, "data-list", std::to_string(t));
            setAttribute(row.element, "data-spell", computed.spellname.toStdString());
            val name = createIn(row.element, "th");
            setAttribute(name, "scope", "row");
            createIn(name, "button", computed.spellname).set("type", std::string("button"));
            row.basePowerCell = createIn(row.element, "td");
            row.resultCell = createIn(row.element, "td");
            tables[t].order.push_back(tables[t].rows.size());
            tables[t].rows.push_back(std::move(row));
        }
    }
    section.call<void>("addEventListener", std::string("click"), listener);
    section.set("hidden", false);
    built = true;
    update();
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
