#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

// What the window's test suites share.

// The control named `name` inside `window`; a suite cannot go on without it.
template <typename Widget> Widget *findControl(const QWidget &window, const char *name) {
    auto *widget = window.findChild<Widget *>(QLatin1String(name));
    if (widget == nullptr)
        qFatal("no control named %s", name);
    return widget;
}

// The window's layout is given in twips, 15 to a logical pixel.
inline QRect fromTwips(int left, int top, int width, int height) {
    constexpr int perPixel = 15;
    return {left / perPixel, top / perPixel, width / perPixel, height / perPixel};
}
