/*
 * Drives a C-locale window the way an outside program would, finding each control by its object
 * name: it types level 5, then moves the damage list down one spell, and checks the damage figure
 * after each step.
 */
#include "calculation/number_text.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Built outside the project: only the public headers, the library targets and the control
// names are used.
class Consumer : public QObject {
    Q_OBJECT

private slots:
    void drivesTheWindowByControlNames() {
        Form1 form(QLocale::c());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *level = form.findChild<QLineEdit *>("txtLev");
        auto *spells = form.findChild<QComboBox *>("cboDamageS");
        auto *damage = form.findChild<QLineEdit *>("txtDamageResult");
        auto *picture = form.findChild<QLabel *>("picDD");
        QVERIFY(level && spells && damage && picture);
        QVERIFY(!picture->pixmap().isNull()); // the pictures came along with the library

        level->setFocus();
        // Ctrl+A selects the field's whole text, so the typed 5 replaces it instead of being
        // appended to it.
        QTest::keyClick(level, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(level, "5");
        QCOMPARE(damage->text(), "30");
        spells->setFocus();
        QTest::keyClick(spells->lineEdit(), Qt::Key_Down);
        QCOMPARE(spells->currentText(), "Magic Arrow");
        // The next spell at level 5 shows 45, and the check below confirms the window writes it
        // exactly as FormatNumber does under the plain convention.
        QCOMPARE(damage->text(), "45");
        QCOMPARE(QString::fromStdString(arvandel::FormatNumber(45.0, arvandel::plainConvention)),
                 damage->text());
    }
};

QTEST_MAIN(Consumer)
#include "consumer.moc"
