/*
 * Checks that arvandel::PageFocus, attached to a Form1 window, takes the window's first and last
 * controls as its tab stops, lets Tab and Shift+Tab move between controls inside, and leaves the
 * key unaccepted at either end. Every test builds its own window under the C locale, and the tests
 * that send keys or move focus show it and wait until it is active first, because focus only moves
 * in an active window.
 */
#include "web/page_focus.h"
#include "window/main_window.h"

#include <QApplication>
#include <QTest>

// Tab through the window as in a browser page: within the window Tab keeps Qt's order, and at
// its ends it is left to the page rather than wrapping around.
class TestPageFocus : public QObject {
    Q_OBJECT

private slots:
    // The window's first control in tab order is cboDamageS and its last is Command2.
    void tabStopsAreTheWindowsFirstAndLastControls() {
        Form1 window(QLocale::c());
        arvandel::PageFocus focus(window);
        QCOMPARE(focus.firstStop()->objectName(), QStringLiteral("cboDamageS"));
        QCOMPARE(focus.lastStop()->objectName(), QStringLiteral("Command2"));
    }

    // Rows: direction, starting control, control focused afterwards, and whether the key is left
    // unaccepted.
    void tabAtAnEndIsLeftToThePage_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("left");
        QTest::newRow("Tab inside") << true << "cboDamageS"
                                    << "txtLev" << false;
        QTest::newRow("Shift+Tab inside") << false << "txtLev"
                                          << "cboDamageS" << false;
        // At an end, focus stays on the same control instead of wrapping to the other end.
        QTest::newRow("Tab from the last control") << true << "Command2"
                                                   << "Command2" << true;
        QTest::newRow("Shift+Tab from the first control") << false << "cboDamageS"
                                                          << "cboDamageS" << true;
    }

    void tabAtAnEndIsLeftToThePage() {
        QFETCH(bool, forward);
        QFETCH(QString, start);
        QFETCH(QString, next);
        QFETCH(bool, left);
        Form1 window(QLocale::c());
        arvandel::PageFocus focus(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *from = window.findChild<QWidget *>(start);
        from->setFocus();

        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the event is built the
        // same way.
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
        // sendEvent delivers synchronously, so focus and isAccepted can be read right after it.
        QApplication::sendEvent(from, &tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
        // An unaccepted key goes back to the browser, which moves on in the page.
        QCOMPARE(tab.isAccepted(), !left);
    }

    void enteringFocusesTheControlAtThatEnd() {
        Form1 window(QLocale::c());
        arvandel::PageFocus focus(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // enter(false) focuses the last stop and enter(true) the first.
        focus.enter(false);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
        focus.enter(true);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboDamageS"));
    }
};

QTEST_MAIN(TestPageFocus)
#include "tst_page_focus.moc"
