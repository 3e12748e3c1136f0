#include "web/page_canvas.h"
#include "web/page_focus.h"
#include "web/page_mirror.h"
#include "web/page_tables.h"
#include "window/main_window.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>

// Puts the inputs into the address, replacing the current history entry rather than adding one
// per change. A browser may refuse when a page does that too often (Safari throws after 100
// times in 30 s): the address then keeps its old fragment until the next change.
EM_JS(void, replaceAddressFragment, (const char *fragment), {
    try {
        history.replaceState(history.state, "", "#" + UTF8ToString(fragment));
    } catch (refused) {
    }
});

namespace {

using emscripten::val;

// The fragment of the page's address, without the "#".
QString addressFragment() {
    const std::string hash = val::global("location")["hash"].as<std::string>();
    return QString::fromStdString(hash).mid(1);
}

// The sentence a screen reader announces.
void announce(const QString &sentence) {
    val status =
        val::global("document").call<val>("getElementById", std::string("arvandel-status"));
    if (!status.isNull())
        status.set("textContent", sentence.toStdString());
}

// The page's one mirror, for the browser's calls into the program.
arvandel::PageMirror *pageMirror = nullptr;

// A link pasted into the address of the open page: its inputs go into the window. (The
// browser reports no change that replaceAddressFragment makes.)
void restoreFromAddress(val /*hashchange*/) {
    pageMirror->restore(addressFragment());
}

EMSCRIPTEN_BINDINGS(arvandel_page) {
    emscripten::function("arvandelRestoreFromAddress", &restoreFromAddress);
}

// The user's locale, which the window and the page write numbers in.
const QLocale &pageLocale() {
    static const QLocale locale;
    return locale;
}

// The window, made in a turn of the browser's event loop of its own (see main()).
Form1 &pageWindow() {
    static Form1 window(pageLocale());
    return window;
}

// What mirrors the window into the page, and the window shown.
void showWindow() {
    Form1 &window = pageWindow();
    const QLocale &locale = pageLocale();
    // Fitted into the canvas before it is first drawn.
    static arvandel::PageCanvas canvas(*QGuiApplication::primaryScreen(), window.size());
    static arvandel::PageFocus focus(window, qApp);
    static arvandel::PageMirror mirror(window, locale);
    pageMirror = &mirror;
    // A link's inputs go in as the user would type them, before the page mirrors anything.
    mirror.restore(addressFragment());
    QObject::connect(&mirror, &arvandel::PageMirror::announcementChanged, &mirror, announce);
    QObject::connect(
        &mirror, &arvandel::PageMirror::fragmentChanged, &mirror,
        [](const QString &fragment) { replaceAddressFragment(fragment.toUtf8().constData()); });
    val::global("window").call<void>("addEventListener", std::string("hashchange"),
                                     val::module_property("arvandelRestoreFromAddress"));
    // Every spell's result, under the window.
    static arvandel::PageTables tables(window, mirror, locale);

    // The page's canvas is the window's size, or that scaled down: the window fills it, without a
    // frame of its own.
    window.showFullScreen();
    val::module_property("arvandelWindowShown")();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ARVANDEL_VERSION));
    // Qt's start, the window, and what shows it each take a turn of the browser's event loop of
    // their own (the first frame takes the next), so that none holds the page for long.
    QTimer::singleShot(0, &app, [] {
        pageWindow();
        QTimer::singleShot(0, qApp, showWindow);
    });
    return QApplication::exec();
}
