#include "web/page_canvas.h"

#include "web/page_focus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <emscripten/bind.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace arvandel {

PageCanvas::PageCanvas(QScreen &screen, QSize windowSize, QObject *parent)
    : QObject(parent), screen(screen), windowSize(windowSize) {
    fit();
    qApp->installEventFilter(this);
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

// Qt 6.4's WebAssembly platform gives a mouse event's position in a window away from the
// canvas's corner, a box over the window, in unscaled pixels: it is made again from the
// event's position on the screen, which is right. Taps come through Qt's touch events, which
// are right already.
bool PageCanvas::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    auto *window = qobject_cast<QWindow *>(watched);
    if (window == nullptr || window->parent() != nullptr || window->position().isNull() ||
        qFuzzyCompare(QHighDpiScaling::factor(&screen), qreal(1)))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->source() != Qt::MouseEventNotSynthesized)
        return false;
    const QPointF position = window->mapFromGlobal(mouse->globalPosition());
    QMutableEventPoint::setPosition(mouse->point(0), position);
    QMutableEventPoint::setScenePosition(mouse->point(0), position);
    return false;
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
