/*
 * Drives the main window Form1 as a user would, with key presses, mouse clicks and typed text, and
 * checks the figures, captions, layout, focus order, accessibility data and help message it shows.
 * Each test function gets a fresh, shown, active window from init and loses it in cleanup, so no
 * state passes between tests. Controls are found by object name, and expected numbers go through
 * local() so the checks hold under any decimal separator. The tooltips show the formula: base
 * power × (1 + level/10) × a second factor starting at 1, with summon results cut to whole
 * numbers.
 */
#include "tests/window_test_helpers.h"
#include "window/main_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A number as the window writes it under the user's locale ("6.66" -> "6,66" in German).
QString local(QString cText) {
    // Replaces every point, so it suits only plain numbers written without digit grouping.
    return cText.replace(u'.', QLocale().decimalPoint());
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Owned here; reset destroys the window, and some tests replace it with one built another way.
    std::unique_ptr<Form1> form;

    template <typename Widget> Widget *find(const char *name) const {
        // The lookup is by object name and assumes form holds a window.
        return findControl<Widget>(*form, name);
    }
    QString text(const char *name) const {
        // Fields are tried first, so a name shared by a line edit and a label reads the field.
        if (auto *field = form->findChild<QLineEdit *>(QLatin1String(name)))
            return field->text();
        // Any name that is not a line edit is read as a label.
        return find<QLabel>(name)->text();
    }

    // The control holding the focus; an editable list may pass it on to its line edit.
    static QString focusedControl() {
        QWidget *focus = QApplication::focusWidget();
        if (focus != nullptr && qobject_cast<QComboBox *>(focus->parentWidget()) != nullptr)
            focus = focus->parentWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // Chooses an item with the arrow keys, as a user would.
    void selectWithKeys(const char *listName, const QString &item) {
        auto *list = find<QComboBox>(listName);
        // findText is exact; a result of -1 fails the helper and names the item in the message.
        const int target = list->findText(item);
        QVERIFY2(target >= 0, qPrintable(item));
        list->setFocus();
        // Each arrow press moves one step toward the target and sets off the list's change
        // handling; going from index 0 to 3, for example, takes three Down presses.
        while (list->currentIndex() != target) {
            const auto key = list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up;
            // Keys go to the inner line edit, which is where an editable list receives them.
            QTest::keyClick(list->lineEdit(), key);
        }
    }

    // Replaces a field's text by typing, keystroke by keystroke.
    void typeInto(const char *fieldName, const QString &typed) {
        auto *field = find<QLineEdit>(fieldName);
        field->setFocus();
        // Ctrl+A then Backspace empties the field, so the handlers see empty text first and then
        // each prefix of the typed text, for example "7" before "71".
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
    }

private slots:
    void init() {
        form = std::make_unique<Form1>();
        form->show();
        form->activateWindow();
        // Key presses and focus checks need the window active, or they would go nowhere.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void opensWithTheFirstSpellOfEachList() {
        QCOMPARE(form->windowTitle(), "Arvandel");
        QCOMPARE(form->size(), QSize(592, 387));
        QCOMPARE(find<QComboBox>("cboDamageS")->count(), 18);
        QCOMPARE(find<QComboBox>("cboSpell")->count(), 14);
        QCOMPARE(find<QComboBox>("cboSummon")->count(), 24);
        QCOMPARE(find<QComboBox>("cboDamageS")->currentText(), "Magic Fist");
        QCOMPARE(find<QComboBox>("cboSpell")->currentText(), "Bind Wound");
        QCOMPARE(find<QComboBox>("cboSummon")->currentText(), "Raise Skeletons");
        QCOMPARE(find<QComboBox>("cboMSkill")->currentText(), "0");
        QCOMPARE(find<QComboBox>("cboSSkill")->count(), 6);
        QCOMPARE(find<QComboBox>("cboSSkill")->currentText(), "0");
        QCOMPARE(text("lblDPow"), "20");
        QCOMPARE(text("lblBase"), "30");
        QCOMPARE(text("lblSummon"), local("6.66"));
        QCOMPARE(text("Label13"), "Hitpoints:");
        // Start values: level 1 gives 1.1 and the second factor is 1, so 20 → 22, 30 → 33 and 6.66
        // → 7.326 → 7.
        QCOMPARE(text("txtDamageResult"), "22");
        QCOMPARE(text("txtSpellResult"), "33");
        QCOMPARE(text("txtSummonResult"), "7");
        QCOMPARE(text("txtLev"), "1");
        for (const char *name : {"txtArtefact", "txtHeroeClass", "txtGrail"})
            QCOMPARE(text(name), "0");
        for (const char *name : {"picDD", "picSpell", "picSum"})
            QVERIFY(!find<QLabel>(name)->pixmap().isNull());
        // Focus starts on the first control of the tab order.
        QCOMPARE(focusedControl(), "cboDamageS");
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(65, 54)));
    }

    void selectingASpellShowsItsPowerAndResult_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("spell");
        QTest::addColumn<QByteArray>("baseLabel");
        QTest::addColumn<QString>("basePower");
        QTest::addColumn<QByteArray>("resultBox");
        QTest::addColumn<QString>("result");
        // Holy Word gives 40 × 1.1 + 5 = 49, with the bonus added after the level factor.
        QTest::newRow("holy word adds five")
            << QByteArray("cboDamageS") << "Holy Word" << QByteArray("lblDPow") << "40"
            << QByteArray("txtDamageResult") << "49";
        QTest::newRow("disintegrate")
            << QByteArray("cboDamageS") << "Disintegrate" << QByteArray("lblDPow") << "110"
            << QByteArray("txtDamageResult") << "121";
        // 1 × 1.1 = 1.1 lives, shown with its decimal.
        QTest::newRow("guardian angel gives lives")
            << QByteArray("cboSpell") << "Guardian Angel" << QByteArray("lblBase") << "1"
            << QByteArray("txtSpellResult") << local("1.1");
        QTest::newRow("regeneration")
            << QByteArray("cboSpell") << "Regeneration" << QByteArray("lblBase") << "20"
            << QByteArray("txtSpellResult") << "22";
        // 24 × 1.1 = 26.4, cut to 26.
        QTest::newRow("summon imp")
            << QByteArray("cboSummon") << "Summon Imp" << QByteArray("lblSummon") << "24"
            << QByteArray("txtSummonResult") << "26";
        // 0.58 × 1.1 = 0.638, which a summon result cuts to 0.
        QTest::newRow("summon mantis below one creature")
            << QByteArray("cboSummon") << "Summon Mantis" << QByteArray("lblSummon")
            << local("0.58") << QByteArray("txtSummonResult") << "0";
    }
    void selectingASpellShowsItsPowerAndResult() {
        QFETCH(QByteArray, list);
        QFETCH(QString, spell);
        QFETCH(QByteArray, baseLabel);
        QFETCH(QString, basePower);
        QFETCH(QByteArray, resultBox);
        QFETCH(QString, result);
        // Each list has its own picture box, picked here by the list's name.
        const char *pictureBox = list == "cboDamageS" ? "picDD"
                                 : list == "cboSpell" ? "picSpell"
                                                      : "picSum";
        // Copied before selecting, so the test can prove that the picture changes with the spell.
        const QImage before = find<QLabel>(pictureBox)->pixmap().toImage();
        selectWithKeys(list, spell);
        QCOMPARE(text(baseLabel), basePower);
        QCOMPARE(text(resultBox), result);
        // The picture's accessible description names the chosen spell.
        QCOMPARE(find<QLabel>(pictureBox)->accessibleDescription(), spell);
        QVERIFY(find<QLabel>(pictureBox)->pixmap().toImage() != before);
    }

    void holyWordBonusEndsWithTheNextSpell() {
        selectWithKeys("cboDamageS", "Holy Word");
        QCOMPARE(text("txtDamageResult"), "49");
        selectWithKeys("cboDamageS", "Magic Fist");
        // Magic Fist gives 20 × 1.1 = 22 again, without the five.
        QCOMPARE(text("txtDamageResult"), "22");
    }

    void livesCaptionOnlyForGuardianAngelAndHandOfDeath() {
        selectWithKeys("cboSpell", "Guardian Angel");
        QCOMPARE(text("Label13"), "Nr. of Lives:");
        selectWithKeys("cboSpell", "Heal");
        QCOMPARE(text("Label13"), "Hitpoints:");
        selectWithKeys("cboSpell", "Hand of Death");
        QCOMPARE(text("Label13"), "Nr. of Lives:");
    }

    void mouseSelectionInTheListRunsItsHandler() {
        auto *list = find<QComboBox>("cboSummon");
        list->showPopup();
        QAbstractItemView *view = list->view();
        // The popup opens and closes asynchronously, so QTRY_ waits for it.
        QTRY_VERIFY(view->isVisible());
        const QModelIndex item = list->model()->index(list->findText("Summon Imp"), 0);
        // Scrolled first so the item's rectangle lies inside the viewport when it is clicked.
        view->scrollTo(item);
        const QPoint centre = view->visualRect(item).center();
        // A real click on the viewport, not setCurrentIndex, so the handler runs as it would for a
        // user.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentText(), "Summon Imp");
        QCOMPARE(text("lblSummon"), "24");
        QCOMPARE(text("txtSummonResult"), "26");
    }

    void levelIsReadKeystrokeByKeystroke() {
        auto *level = find<QLineEdit>("txtLev");
        level->setFocus();
        // End then Backspace removes the starting "1", leaving empty text.
        QTest::keyClick(level, Qt::Key_End);
        QTest::keyClick(level, Qt::Key_Backspace);
        QCOMPARE(text("txtDamageResult"), "22"); // empty text keeps level 1
        QTest::keyClick(level, Qt::Key_1);
        QCOMPARE(text("txtDamageResult"), "22");
        QTest::keyClick(level, Qt::Key_2);
        QCOMPARE(text("txtDamageResult"), "44"); // 20 x 2.2
        QCOMPARE(text("txtSpellResult"), "66");
        QCOMPARE(text("txtSummonResult"), "14"); // 6.66 x 2.2 = 14.652
        QTest::keyClick(level, Qt::Key_Backspace);
        QTest::keyClick(level, Qt::Key_Backspace);
        // The two Backspaces emptied "12"; "7" now gives level 7.
        QTest::keyClick(level, Qt::Key_7);
        QTest::keyClick(level, Qt::Key_1); // 71 is rejected: level 7 stays
        // Level 7: 20 × 1.7 = 34.
        QCOMPARE(text("txtDamageResult"), "34");
    }

    void modifierTextsAreCheckedBeforeUse_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("damage"); // Magic Fist, everything else at start values
        QTest::newRow("level 0 rejected") << QByteArray("txtLev") << "0"
                                          << "22";
        // "7" is accepted before "71" is refused, so 20 × 1.7 = 34; a refused text stays in the
        // field, but the last accepted number is the one used.
        QTest::newRow("level 71 rejected") << QByteArray("txtLev") << "71"
                                           << "34";
        QTest::newRow("level -3 rejected") << QByteArray("txtLev") << "-3"
                                           << "22";
        // 70.6 is accepted and rounded to 71, giving 20 × 8.1 = 162, unlike a typed 71; 0.4 rounds
        // to 0, giving 20 × 1 = 20.
        QTest::newRow("level 70.6 is 71") << QByteArray("txtLev") << local("70.6") << "162";
        QTest::newRow("level 0.4 is 0") << QByteArray("txtLev") << local("0.4") << "20";
        // 2.5 goes down to 2: 20 × 1.2 = 24.
        QTest::newRow("level 2.5 is 2") << QByteArray("txtLev") << local("2.5") << "24";
        // Percentages add to the second factor: artefact 10 gives 22 × 1.1 = 24.2; with 101, "10"
        // was the last number accepted.
        QTest::newRow("artefact 10") << QByteArray("txtArtefact") << "10" << local("24.2");
        QTest::newRow("artefact 101 rejected")
            << QByteArray("txtArtefact") << "101" << local("24.2");
        // "-" on its own is no number, so the artefact adds nothing and the result stays 22.
        QTest::newRow("artefact -1 rejected") << QByteArray("txtArtefact") << "-1"
                                              << "22";
        // 22 × (1 + 1.005) = 44.11; the hero class accepts a value above 100, which the artefact
        // refuses.
        QTest::newRow("hero class 100.5")
            << QByteArray("txtHeroeClass") << local("100.5") << local("44.11");
        // 22 × 1.125 = 24.75.
        QTest::newRow("grail 12.5") << QByteArray("txtGrail") << local("12.5") << local("24.75");
        // "50" was the last number accepted: 22 × 1.5 = 33.
        QTest::newRow("letters after a number") << QByteArray("txtGrail") << "50abc"
                                                << "33";
        QTest::newRow("other separator is no number")
            << QByteArray("txtGrail")
            << (QLocale().decimalPoint() == "." ? QString("12,5") : QString("12.5"))
            << local("24.64"); // "12" was the last number
    }
    void modifierTextsAreCheckedBeforeUse() {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, damage);
        typeInto(field, typed);
        // The field keeps whatever was typed, even text it refuses.
        QCOMPARE(find<QLineEdit>(field)->text(), typed);
        QCOMPARE(text("txtDamageResult"), damage);
    }

    void skillsAtFiveAddTwoToTheMultiplier() {
        // Skill 5 adds 1 to the second factor: 22 × 2 = 44, and both skills at 5 give 22 × 3 = 66.
        selectWithKeys("cboMSkill", "5");
        QCOMPARE(text("txtDamageResult"), "44");
        selectWithKeys("cboSSkill", "5");
        QCOMPARE(text("txtDamageResult"), "66");
    }

    void summonImpAtLevelTen() {
        typeInto("txtLev", "10");
        selectWithKeys("cboSummon", "Summon Imp");
        // 24 × (1 + 10/10) = 48.
        QCOMPARE(text("txtSummonResult"), "48");
    }

    void computeButtonsShowTheSameResultAgain() {
        typeInto("txtLev", "3");
        selectWithKeys("cboDamageS", "Holy Word");
        selectWithKeys("cboSSkill", "2");
        // (40 × 1.3 + 5) × (1 + 0.4) = 79.8, where skill 2 adds 0.4.
        QCOMPARE(text("txtDamageResult"), local("79.8"));
        for (const char *button : {"Command1", "cmdComputeSpellPower", "cmdComputeSummon"})
            QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(text("txtDamageResult"), local("79.8"));
        QCOMPARE(text("txtSpellResult"), local("54.6"));
        QCOMPARE(text("txtSummonResult"), "12");
    }

    void typingIntoAListChangesNothing_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("finishKey");
        // Return, Enter and leaving by Tab are the three ways a typed entry could be committed.
        const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab};
        const char *keyNames[] = {"return", "enter", "focus leaves"};
        for (int k = 0; k < 3; ++k) {
            QTest::addRow("spell name, %s", keyNames[k])
                << QByteArray("cboSpell") << "Heal" << keys[k];
            QTest::addRow("damage spell name, %s", keyNames[k])
                << QByteArray("cboDamageS") << "Holy Word" << keys[k];
            QTest::addRow("skill level, %s", keyNames[k])
                << QByteArray("cboMSkill") << "5" << keys[k];
        }
        QTest::newRow("not a spell, return")
            << QByteArray("cboSummon") << "Dragon" << int(Qt::Key_Return);
    }
    void typingIntoAListChangesNothing() {
        QFETCH(QByteArray, list);
        QFETCH(QString, typed);
        QFETCH(int, finishKey);
        auto *combo = find<QComboBox>(list);
        const int before = combo->currentIndex();
        const int itemsBefore = combo->count();
        // Every figure and caption that the lists drive, read before typing.
        const QStringList shownBefore{text("lblDPow"),        text("lblBase"),
                                      text("Label13"),        text("txtDamageResult"),
                                      text("txtSpellResult"), text("txtSummonResult")};
        combo->setFocus();
        // Select all so the typed text replaces the shown item rather than adding to it.
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo->lineEdit(), typed);
        QTest::keyClick(combo->lineEdit(), Qt::Key(finishKey));
        // Neither the index nor the item count may change, so no typed entry is inserted and
        // nothing is recomputed.
        QCOMPARE(combo->currentIndex(), before);
        QCOMPARE(combo->count(), itemsBefore);
        const QStringList shownAfter{text("lblDPow"),        text("lblBase"),
                                     text("Label13"),        text("txtDamageResult"),
                                     text("txtSpellResult"), text("txtSummonResult")};
        QCOMPARE(shownAfter, shownBefore);
    }

    void resultTooltipsExplainTheCurrentFigures() {
        const auto tip = [this](const char *box) {
            // The second line of each tooltip holds the worked formula; value(1) gives empty text
            // when there is none.
            return find<QLineEdit>(box)->toolTip().split(u'\n').value(1);
        };
        QCOMPARE(tip("txtDamageResult"), local("20 × 1.1 × 1 = 22"));
        QCOMPARE(tip("txtSpellResult"), local("30 × 1.1 × 1 = 33"));
        QCOMPARE(tip("txtSummonResult"), local("6.66 × 1.1 × 1 = 7.326 → 7"));

        typeInto("txtLev", "5");
        typeInto("txtArtefact", "10");
        selectWithKeys("cboMSkill", "3");
        selectWithKeys("cboDamageS", "Holy Word");
        // Level 5 gives 1.5; artefact 10 and skill 3 give 1 + 0.1 + 0.6 = 1.7.
        QCOMPARE(tip("txtDamageResult"), local("(40 × 1.5 + 5) × 1.7 = 110.5"));
        QVERIFY(find<QLineEdit>("txtDamageResult")->toolTip().startsWith("(Base power"));
        selectWithKeys("cboDamageS", "Fireball");
        QCOMPARE(tip("txtDamageResult"), local("40 × 1.5 × 1.7 = 102"));
        QCOMPARE(tip("txtSpellResult"), local("30 × 1.5 × 1.7 = 76.5"));
        selectWithKeys("cboSummon", "Raise Ghosts");
        // Summon tooltips show the cut as well: 11.577 → 11.
        QCOMPARE(tip("txtSummonResult"), local("4.54 × 1.5 × 1.7 = 11.577 → 11"));
        QCOMPARE(text("txtSummonResult"), "11");
    }

    void resultBoxesAreEditableAndLeadNowhere() {
        // Typing into a result box is allowed and feeds no other calculation.
        typeInto("txtDamageResult", "999");
        QCOMPARE(text("txtDamageResult"), "999");
        QCOMPARE(text("txtSpellResult"), "33");
        // Command1 overwrites the typed figure with the computed 22.
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(text("txtDamageResult"), "22");
    }

    // The window takes its decimal separator from the user's regional settings, on Linux as
    // under Windows (where LC_ALL becomes the Windows user locale under Wine).
    void windowFollowsTheLocaleOfTheEnvironment() {
        // The locale asked for, in the C library's order; in a browser LANG carries the
        // browser's language.
        QString asked;
        // The first non-empty variable wins; if all three are empty, the test is skipped below.
        for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            asked = qEnvironmentVariable(variable);
            if (!asked.isEmpty())
                break;
        }
        // The "C" prefix also covers names such as C.UTF-8.
        if (asked.startsWith(u"de"))
            QCOMPARE(text("lblSummon"), "6,66");
        else if (asked.startsWith(u"en") || asked.startsWith(u"C"))
            QCOMPARE(text("lblSummon"), "6.66");
        else
            QSKIP("The environment names no locale whose decimal separator this test knows");
    }

    // A window made without a locale takes QLocale's default, which a program may set.
    void windowFollowsTheDefaultLocale() {
        // Kept so the default can be restored, so that later tests see the locale they started
        // with.
        const QLocale before;
        for (const auto &[locale, shown] :
             {std::pair{QLocale(QLocale::German, QLocale::Germany), "6,66"},
              std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "6.66"}}) {
            QLocale::setDefault(locale);
            // A new window is built after each setDefault; its labels can be read without showing
            // it.
            form = std::make_unique<Form1>();
            QCOMPARE(text("lblSummon"), shown);
        }
        QLocale::setDefault(before);
    }

    void germanWindowWritesAndReadsDecimalCommas() {
        // The locale is given to the constructor directly instead of coming from the default.
        form = std::make_unique<Form1>(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(text("lblSummon"), "6,66");
        typeInto("txtArtefact", "12,5");
        // 22 × 1.125 = 24.75, written with a comma.
        QCOMPARE(text("txtDamageResult"), "24,75");
        typeInto("txtArtefact", "12.5"); // "12" was the last number
        QCOMPARE(text("txtDamageResult"), "24,64");
        typeInto("txtArtefact", "1000"); // "100" was the last number
        typeInto("txtLev", "70");
        // Level 70 gives 8 and artefact 100 gives 2: 110 × 8 × 2 = 1760.
        selectWithKeys("cboDamageS", "Disintegrate");
        QCOMPARE(text("txtDamageResult"), "1760"); // no digit grouping
    }

    void controlsSitAtTheirPlaces_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("parent");
        QTest::addColumn<QRect>("geometry");
        // Each row gives a control, the name of its parent and its rectangle in the units
        // fromTwips takes, and fromTwips turns that rectangle into the QRect compared below.
        const struct {
            const char *name;
            const char *parent;
            int left, top, width, height;
        } rows[] = {
            {"Image1", "Form1", 0, 0, 1185, 8250},
            {"Frame2", "Form1", 1080, 0, 6855, 1935},
            {"Frame1", "Form1", 1080, 1920, 6855, 1335},
            {"Frame3", "Form1", 1080, 3240, 6855, 1335},
            {"Frame4", "Form1", 1080, 4560, 6855, 1335},
            {"Command2", "Form1", 8520, 0, 375, 375},
            {"Label3", "Frame2", 120, 360, 615, 255},
            {"txtLev", "Frame2", 960, 360, 495, 285},
            {"Label4", "Frame2", 1800, 360, 1695, 255},
            {"cboMSkill", "Frame2", 3600, 360, 615, 315},
            {"Label5", "Frame2", 4680, 360, 1095, 255},
            {"cboSSkill", "Frame2", 5880, 360, 615, 315},
            {"Label6", "Frame2", 120, 840, 1335, 255},
            {"txtArtefact", "Frame2", 1800, 840, 615, 285},
            {"Label7", "Frame2", 2520, 840, 255, 255},
            {"Label8", "Frame2", 3600, 840, 1575, 255},
            {"txtHeroeClass", "Frame2", 5520, 840, 615, 285},
            {"Label9", "Frame2", 6240, 840, 255, 255},
            {"Label10", "Frame2", 120, 1440, 1335, 255},
            {"txtGrail", "Frame2", 1800, 1440, 615, 285},
            {"Label11", "Frame2", 2520, 1440, 255, 255},
            {"picDD", "Frame1", 120, 480, 495, 495},
            {"Label1", "Frame1", 840, 360, 1575, 255},
            {"cboDamageS", "Frame1", 840, 720, 1575, 315},
            {"Label2", "Frame1", 2640, 360, 975, 255},
            {"lblDPow", "Frame1", 2640, 720, 975, 255},
            {"Command1", "Frame1", 4080, 480, 855, 255},
            {"Label12", "Frame1", 5280, 360, 1335, 255},
            {"txtDamageResult", "Frame1", 5280, 720, 1335, 285},
            {"picSpell", "Frame3", 120, 360, 495, 495},
            {"Label16", "Frame3", 840, 240, 1575, 255},
            {"cboSpell", "Frame3", 840, 600, 1575, 315},
            {"Label15", "Frame3", 2640, 240, 975, 255},
            {"lblBase", "Frame3", 2640, 600, 975, 255},
            {"cmdComputeSpellPower", "Frame3", 4080, 360, 855, 255},
            {"Label13", "Frame3", 5280, 240, 1335, 255},
            {"txtSpellResult", "Frame3", 5280, 600, 1335, 285},
            {"picSum", "Frame4", 120, 480, 495, 495},
            {"Label14", "Frame4", 840, 360, 1575, 255},
            {"cboSummon", "Frame4", 840, 720, 1575, 315},
            {"Label17", "Frame4", 2640, 360, 975, 255},
            {"lblSummon", "Frame4", 2640, 720, 975, 255},
            {"cmdComputeSummon", "Frame4", 4080, 480, 855, 255},
            {"Label19", "Frame4", 5280, 360, 1335, 255},
            {"txtSummonResult", "Frame4", 5280, 720, 1335, 285},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.name) << QByteArray(row.name) << QByteArray(row.parent)
                                    << fromTwips(row.left, row.top, row.width, row.height);
        }
    }
    void controlsSitAtTheirPlaces() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, parent);
        QFETCH(QRect, geometry);
        auto *widget = find<QWidget>(name);
        // The parent is checked by name, so a control moved into another frame fails even at the
        // same coordinates.
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(parent));
        QCOMPARE(widget->geometry(), geometry);
    }

    void tabVisitsTheControlsInOrder() {
        const QStringList order{"cboDamageS",       "txtLev",
                                "cboMSkill",        "cboSSkill",
                                "txtArtefact",      "txtHeroeClass",
                                "txtGrail",         "txtDamageResult",
                                "Command1",         "cmdComputeSpellPower",
                                "txtSpellResult",   "cboSpell",
                                "cboSummon",        "txtSummonResult",
                                "cmdComputeSummon", "picDD",
                                "picSpell",         "picSum",
                                "Command2"};
        // Starts from the focus that init left on cboDamageS and presses Tab one time fewer than
        // there are names.
        QStringList forwards{focusedControl()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forwards << focusedControl();
        }
        QCOMPARE(forwards, order);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), order.first()); // wraps around

        QStringList backwards{focusedControl()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // Prepending while moving backwards rebuilds the forward order.
            backwards.prepend(focusedControl());
        }
        // After 18 Backtabs from cboDamageS the focus is on txtLev, so the list runs from txtLev
        // round to cboDamageS.
        QStringList expectedBackwards = order.mid(1);
        expectedBackwards << order.first();
        QCOMPARE(backwards, expectedBackwards);
    }

    void everyCaptionFitsItsBox() {
        // The margin leaves room for frame and button decoration around the text; the text height
        // must fit too.
        const auto fits = [](const QWidget *widget, const QString &text, int margin) {
            const QFontMetrics metrics(widget->font());
            const bool ok = metrics.horizontalAdvance(text) + margin <= widget->width() &&
                            metrics.height() <= widget->height();
            if (!ok)
                qWarning() << widget->objectName() << text << metrics.horizontalAdvance(text)
                           << widget->size();
            return ok;
        };
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            // Labels without text, such as those holding pictures, are skipped.
            if (!label->text().isEmpty())
                QVERIFY(fits(label, label->text(), 0));
        }
        for (const QGroupBox *frame : form->findChildren<QGroupBox *>())
            QVERIFY(fits(frame, frame->title(), 16));
        for (const QPushButton *button : form->findChildren<QPushButton *>())
            QVERIFY(fits(button, button->text(), 4));
        // The lives caption replaces the hit points caption in the same box.
        selectWithKeys("cboSpell", "Guardian Angel");
        // The lives caption is longer than the hit points caption, so it is measured separately.
        QVERIFY(fits(find<QLabel>("Label13"), text("Label13"), 0));
        const QFont help = find<QPushButton>("Command2")->font();
        QVERIFY(help.bold());
        QCOMPARE(help.pointSizeF(), 13.5);
    }

    void controlsAreNamedForScreenReaders() {
        for (const char *name : {"Command1", "cmdComputeSpellPower", "cmdComputeSummon", "Command2",
                                 "picDD", "picSpell", "picSum"})
            QVERIFY2(!find<QWidget>(name)->accessibleName().isEmpty(), name);
        // A buddy ties each caption to the control it names.
        QCOMPARE(find<QLabel>("Label3")->buddy(), find<QLineEdit>("txtLev"));
        QCOMPARE(find<QLabel>("Label8")->buddy(), find<QLineEdit>("txtHeroeClass"));
        QCOMPARE(find<QLabel>("Label1")->buddy(), find<QComboBox>("cboDamageS"));
    }

    // A base power is read as the fields are: named by its caption, within its group, with the
    // figure shown as its value and its text.
    void basePowersAreReadWithTheirCaption_data() {
        QTest::addColumn<QByteArray>("figure");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("spell");
        QTest::addColumn<QString>("basePower");
        QTest::newRow("damage spell")
            << QByteArray("lblDPow") << QByteArray("Label2") << "Damage Spells"
            << QByteArray("cboDamageS") << "Disintegrate"
            << "110";
        QTest::newRow("other spell") << QByteArray("lblBase") << QByteArray("Label15")
                                     << "Other Spells" << QByteArray("cboSpell") << "Regeneration"
                                     << "20";
        QTest::newRow("summoning spell")
            << QByteArray("lblSummon") << QByteArray("Label17") << "Summoning and Raise Spells"
            << QByteArray("cboSummon") << "Summon Mantis" << local("0.58");
    }
    void basePowersAreReadWithTheirCaption() {
        QFETCH(QByteArray, figure);
        QFETCH(QByteArray, caption);
        QFETCH(QString, group);
        QFETCH(QByteArray, list);
        QFETCH(QString, spell);
        QFETCH(QString, basePower);
        selectWithKeys(list, spell);
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(find<QLabel>(figure));
        QVERIFY(accessible != nullptr);
        // All three figures carry the same name and are told apart by their group, checked below.
        QCOMPARE(accessible->text(QAccessible::Name), "Base Power:");
        QCOMPARE(accessible->text(QAccessible::Value), basePower);
        QAccessibleTextInterface *shown = accessible->textInterface();
        QVERIFY(shown != nullptr);
        // Reads the whole text through the text interface.
        QCOMPARE(shown->text(0, shown->characterCount()), basePower);

        QStringList labelledBy;
        // Each Label relation points to a widget that labels the figure, and the caption's object
        // name must be among them.
        for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
            labelledBy << label->object()->objectName();
        QVERIFY2(labelledBy.contains(caption), qPrintable(labelledBy.join(u' ')));
        QAccessibleInterface *parent = accessible->parent();
        // The figure's accessible parent is its frame, seen as a grouping named by the frame's
        // title.
        QCOMPARE(parent->role(), QAccessible::Grouping);
        QCOMPARE(parent->text(QAccessible::Name), group);
    }

    void helpButtonShowsTheInformationMessage() {
        QString title;
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer closer;
        // Polls until a message box is the active modal widget; on a desktop this runs inside the
        // box's own event loop.
        const auto readAndClose = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            // Stopped at once so the box is read and closed only once.
            closer.stop();
            title = box->windowTitle();
            shown = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            modality = box->windowModality();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        };
        connect(&closer, &QTimer::timeout, this, readAndClose);
        // Fails the test instead of hanging if the dialog is left open.
        QTimer watchdog;
        bool leftOpen = false;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                leftOpen = true;
                modal->close();
            }
        });
        // After ten seconds the watchdog closes any open modal widget and records that it did so.
        watchdog.start(10000);
        // Polls every 20 ms.
        closer.start(20);

        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        // On a desktop the click returns once the box is closed; in a browser, where the box
        // cannot hold the handler, it returns with the box open.
        if (closer.isActive())
            readAndClose();
        // leftOpen means readAndClose never closed the box.
        QVERIFY(!leftOpen);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!title.isEmpty());
        QCOMPARE(icon, QMessageBox::Warning);
        // OK must be the only button.
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(modality, Qt::ApplicationModal);
        const QStringList lines = shown.split(u'\n');
        QVERIFY(lines.size() >= 4);
        QCOMPARE(lines[0], "Arvandel 1.00");
        QVERIFY(lines[2].contains("@example.org"));
        QVERIFY(lines[3].contains("game-icons.net"));
        // Opening the help leaves the results as they were.
        QCOMPARE(text("txtDamageResult"), "22");
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
