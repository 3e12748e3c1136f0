#include "web/page_mirror.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString startAnnouncement = QStringLiteral(
    "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7.");

QLineEdit *field(QWidget &window, const char *name) {
    return window.findChild<QLineEdit *>(QLatin1String(name));
}

QComboBox *list(QWidget &window, const char *name) {
    return window.findChild<QComboBox *>(QLatin1String(name));
}

// Types into a field as a user does: everything selected, then the new text key by key.
void typeInto(QLineEdit *field, const QString &typed) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
}

} // namespace

class TestPageMirror : public QObject {
    Q_OBJECT

private slots:
    void announcesTheSpellsAndResultsAsTheWindowShowsThem() {
        Form1 window(QLocale::c());
        arvandel::PageMirror mirror(window, QLocale::c());
        QCOMPARE(mirror.announcement(), startAnnouncement);

        QSignalSpy changed(&mirror, &arvandel::PageMirror::changed);
        auto *spells = list(window, "cboSpell");
        spells->setCurrentIndex(spells->findText("Guardian Angel"));
        QVERIFY(changed.count() > 0);
        QVERIFY2(mirror.announcement().contains(QStringLiteral("Guardian Angel, Nr. of Lives: ")),
                 qPrintable(mirror.announcement()));

        changed.clear();
        typeInto(field(window, "txtLev"), "5");
        QVERIFY(changed.count() > 0);
        QVERIFY(mirror.announcement().startsWith(QStringLiteral("Magic Fist, Direct Damage: 30.")));
    }

    void linkCarriesTheInputsAcrossLocales() {
        const QLocale german(QLocale::German, QLocale::Germany);
        Form1 typedIn(german);
        arvandel::PageMirror from(typedIn, german);
        typeInto(field(typedIn, "txtLev"), "12,5");
        typeInto(field(typedIn, "txtArtefact"), "2,5");
        typeInto(field(typedIn, "txtGrail"), "x");
        auto *summon = list(typedIn, "cboSummon");
        summon->setCurrentIndex(summon->findText("Summon Imp"));
        const QString link = from.fragment();
        QVERIFY2(link.contains("level=12.5&") && link.contains("artefact=2.5&") &&
                     link.contains("grail=x&") && link.endsWith("summon=Summon%20Imp"),
                 qPrintable(link));

        Form1 opened(QLocale::c());
        arvandel::PageMirror to(opened, QLocale::c());
        to.restore(link);
        QCOMPARE(field(opened, "txtLev")->text(), "12.5");
        QCOMPARE(field(opened, "txtArtefact")->text(), "2.5");
        QCOMPARE(field(opened, "txtGrail")->text(), "x");
        for (const char *result : {"txtDamageResult", "txtSpellResult", "txtSummonResult"})
            QCOMPARE(field(opened, result)->text(),
                     field(typedIn, result)->text().replace(u',', u'.'));
        QCOMPARE(to.fragment(), link);
    }

    void restoringGoesThroughTheWindowsOwnRules_data() {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("announcement");

        QTest::newRow("no fragment: the start-up state") << QString() << startAnnouncement;
        QTest::newRow("level 5, magic skill 3, artefact 10 %: Fireball deals 102")
            << "level=5&magic=3&artefact=10&damage=Fireball"
            << "Fireball, Direct Damage: 102. Bind Wound, Hitpoints: 76.5. Raise Skeletons, "
               "Creatures: 16.";
        QTest::newRow("a level out of range is ignored as a typed one is")
            << "level=71" << startAnnouncement;
        QTest::newRow("text that is no number is ignored")
            << "level=abc&grail=1e3" << startAnnouncement;
        QTest::newRow("a spell that does not exist leaves the list as it is")
            << "damage=Fire%20Storm&spell=magic%20fist" << startAnnouncement;
        QTest::newRow("unknown keys and stray text are passed over")
            << "colour=red&&=5&level" << startAnnouncement;
        QTest::newRow("a skill beyond the list is ignored") << "magic=9" << startAnnouncement;
    }

    void restoringGoesThroughTheWindowsOwnRules() {
        QFETCH(QString, fragment);
        QFETCH(QString, announcement);
        Form1 window(QLocale::c());
        arvandel::PageMirror mirror(window, QLocale::c());
        mirror.restore(fragment);
        QCOMPARE(mirror.announcement(), announcement);
    }
};

QTEST_MAIN(TestPageMirror)
#include "tst_page_mirror.moc"
