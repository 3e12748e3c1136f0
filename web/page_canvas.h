#pragma once

#include <QObject>
#include <QSize>

class QScreen;

namespace arvandel {

// Fits the window into the page's canvas when the page makes the canvas smaller than the
// window, as on a phone: Qt is told the screen's scale factor, so that it draws the whole
// window into the canvas at the screen's full pixel density and maps taps back onto the
// controls under them. The window keeps its layout; the page sets the canvas's size, and the
// scale follows it through rotations and resizes.
// The program also offers the page Module.arvandelEnterWindow(forward), which focuses the
// window's first control (or its last) when the keyboard enters the canvas from before it in
// the page (or from after it).
class PageCanvas : public QObject {
    Q_OBJECT

public:
    // `screen` is the canvas's screen; `windowSize` the window's own size.
    PageCanvas(QScreen &screen, QSize windowSize, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QScreen &screen;
    QSize windowSize;
};

} // namespace arvandel
