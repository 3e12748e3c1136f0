#include "web/page_canvas.h"
#include "web/page_focus.h"
#include "web/page_mirror.h"
#include "window/main_window.h"

#include <QApplication>
#include <QScreen>
#include <emscripten/val.h>
#include <string>

namespace {

using emscripten::val;

// The fragment of the page's address, without the "#".
QString addressFragment() {
    const std::string hash = val::global("location")["hash"].as<std::string>();
    return QString::fromStdString(hash).mid(1);
}

// Writes what the window shows into the page: the sentence a screen reader announces, and the
// inputs into the address, replacing the current history entry rather than adding one per
// keystroke.
void mirrorIntoPage(const arvandel::PageMirror &mirror) {
    val document = val::global("document");
    val status = document.call<val>("getElementById", std::string("arvandel-status"));
    if (!status.isNull())
        status.set("textContent", mirror.announcement().toStdString());
    const std::string hash = "#" + mirror.fragment().toStdString();
    if (val::global("location")["hash"].as<std::string>() != hash)
        val::global("history").call<void>("replaceState", val::null(), std::string(), hash);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ARVANDEL_VERSION));

    const QLocale locale;
    Form1 window(locale);
    // Fitted into the canvas before it is first drawn.
    arvandel::PageCanvas canvas(*QGuiApplication::primaryScreen(), window.size());
    arvandel::PageFocus focus(window, &app);
    arvandel::PageMirror mirror(window, locale);
    // A link's inputs go in as the user would type them, before the page mirrors anything.
    mirror.restore(addressFragment());
    QObject::connect(&mirror, &arvandel::PageMirror::changed, &mirror,
                     [&mirror] { mirrorIntoPage(mirror); });
    mirrorIntoPage(mirror);

    // The page's canvas is the window's size, or that scaled down: the window fills it, without a
    // frame of its own.
    window.showFullScreen();
    return QApplication::exec();
}
