#pragma once

#include <QObject>

class QWidget;

namespace arvandel {

// Lets the keyboard leave the window for the page around it, and come back. Inside the window
// Tab and Shift+Tab go through the controls in their order, as on the desktop; from the last
// control Tab (and from the first, Shift+Tab) is left to the browser instead of wrapping
// around, so that it moves on to the page's own links. When a box over the window closes, the
// keyboard goes back to the window.
class PageFocus : public QObject {
    Q_OBJECT

public:
    // Watches the key presses the application receives for `window`.
    explicit PageFocus(QWidget &window, QObject *parent = nullptr);

    // Focuses the window's first control, or with `forward` false its last one: where the
    // keyboard enters the window coming from before it or after it in the page.
    void enter(bool forward) const;

    // The first and the last of the window's controls that Tab stops at.
    QWidget *firstStop() const;
    QWidget *lastStop() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window;
};

} // namespace arvandel
