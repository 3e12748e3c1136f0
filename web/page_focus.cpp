#include "web/page_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace arvandel {

namespace {

bool isTabStop(const QWidget *widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() &&
           widget->isVisibleTo(widget->window());
}

} // namespace

PageFocus::PageFocus(QWidget &window, QObject *parent) : QObject(parent), window(window) {
    qApp->installEventFilter(this);
}

// Qt's focus chain is the same ring that Tab follows; it starts and ends at the window.
QWidget *PageFocus::firstStop() const {
    for (QWidget *widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if (isTabStop(widget))
            return widget;
    }
    return nullptr;
}

QWidget *PageFocus::lastStop() const {
    for (QWidget *widget = window.previousInFocusChain(); widget != &window;
         widget = widget->previousInFocusChain()) {
        if (isTabStop(widget))
            return widget;
    }
    return nullptr;
}

void PageFocus::enter(bool forward) const {
    if (QWidget *stop = forward ? firstStop() : lastStop())
        stop->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool PageFocus::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Hide && watched != &window && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow()) {
        // In a browser Qt can leave the keyboard with a box over the window after the box has
        // closed: the window takes it back, at the control it had.
        QTimer::singleShot(0, this, [this] {
            const QWindow *keyboard = QGuiApplication::focusWindow();
            if ((keyboard == nullptr || !keyboard->isVisible()) && window.isVisible())
                window.activateWindow();
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool forward = key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier;
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier);
    QWidget *focused = QApplication::focusWidget();
    if ((!forward && !backward) || focused == nullptr ||
        focused != (forward ? lastStop() : firstStop()))
        return false;
    // An ignored key goes on to the control's parents, which would move the focus around the
    // ring: they are kept from it too. Left unaccepted, the key goes back to the browser, which
    // moves the focus on in the page.
    const auto *receiver = static_cast<QWidget *>(watched);
    if (receiver != focused && !receiver->isAncestorOf(focused))
        return false;
    event->ignore();
    return true;
}

} // namespace arvandel
