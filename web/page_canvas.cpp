#include "web/page_canvas.h"

#include "web/page_focus.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <emscripten/bind.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace arvandel {

PageCanvas::PageCanvas(QScreen &screen, QSize windowSize, QObject *parent)
    : QObject(parent), screen(screen), windowSize(windowSize) {
    fit();
    // The canvas's new size reaches Qt as the screen's new geometry.
    connect(&screen, &QScreen::geometryChanged, this, &PageCanvas::fit);
}

void PageCanvas::fit() {
    QPlatformScreen *canvas = screen.handle();
    // The platform's geometry is the canvas's in CSS pixels, whatever scale Qt applies.
    const QSize cssSize = canvas->geometry().size();
    if (cssSize.isEmpty())
        return;
    const qreal factor = std::min({qreal(1), qreal(cssSize.width()) / windowSize.width(),
                                   qreal(cssSize.height()) / windowSize.height()});
    if (qFuzzyCompare(factor, QHighDpiScaling::factor(&screen)))
        return;
    QHighDpiScaling::setScreenFactor(&screen, factor);
    // The full-screen window takes the screen's new geometry, and every window is drawn again
    // at the new pixel ratio.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QPlatformWindow *native =
            window->windowHandle() ? window->windowHandle()->handle() : nullptr;
        if (native != nullptr && window->isFullScreen())
            native->setGeometry(canvas->geometry());
        window->update();
    }
}

namespace {

void enterWindow(bool forward) {
    if (auto *focus = qApp->findChild<PageFocus *>())
        focus->enter(forward);
}

} // namespace

EMSCRIPTEN_BINDINGS(arvandel_page_canvas) {
    emscripten::function("arvandelEnterWindow", &enterWindow);
}

} // namespace arvandel
