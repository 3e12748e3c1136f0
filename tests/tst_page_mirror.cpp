/*
 * Tests arvandel::PageMirror, which follows a Form1 window and gives an announcement sentence
 * naming the selected spells and results, plus a URL fragment holding the window's inputs. The
 * helpers drive the window with key events as a user would, so every value passes through the
 * window's own checks. The tests check the sentence, that a fragment written under one locale
 * restores the same figures and selections in a window under another, that restore applies the
 * window's rules, and that changes are signalled once per event loop turn, only when they differ.
 */
#include "calculation/number_text.h"
#include "web/page_mirror.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using arvandel::ConvertNumberText;
using arvandel::PageMirror;

namespace {

// The sentence of a freshly built window, expected again wherever a step should leave the figures
// unchanged.
const QString startAnnouncement = QStringLiteral(
    "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7.");

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// Link keys paired with the line edits they fill; the key names differ from the control names.
const std::array<std::pair<const char *, const char *>, 4> numberFields{{
    {"level", "txtLev"},
    {"artefact", "txtArtefact"},
    {"class", "txtHeroeClass"},
    {"grail", "txtGrail"},
}};
// Lists compared by current index after a restore.
const std::array<const char *, 5> lists{"cboMSkill", "cboSSkill", "cboDamageS", "cboSpell",
                                        "cboSummon"};
// Result fields whose texts are compared across locales.
const std::array<const char *, 3> results{"txtDamageResult", "txtSpellResult", "txtSummonResult"};

// findChild gives null when no line edit has that name; perform uses that to tell fields from
// lists.
QLineEdit *field(QWidget &window, const char *name) {
    return window.findChild<QLineEdit *>(QLatin1String(name));
}

QComboBox *list(QWidget &window, const char *name) {
    return window.findChild<QComboBox *>(QLatin1String(name));
}

// Types into a field (or a list's edit part) as a user does: everything selected, then the new
// text key by key.
void typeInto(QLineEdit *field, const QString &typed) {
    field->setFocus();
    // Ctrl+A selects the whole text, so the typed keys replace it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
}

// Types after a field's text.
void typeAfter(QLineEdit *field, const QString &typed) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, typed);
}

// Chooses an item of a list with the arrow keys.
void chooseWithKeys(QComboBox *list, const QString &item) {
    // findText gives -1 for an item the list does not hold, and the check then fails naming that
    // item.
    const int target = list->findText(item);
    QVERIFY2(target >= 0, qPrintable(item));
    list->setFocus();
    // Each arrow key moves one item, so keys go to the list's edit part until the index reaches
    // the target.
    while (list->currentIndex() != target)
        QTest::keyClick(list->lineEdit(),
                        list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Carries out "type <control> <text>", "add <control> <text>" (typed after the text there) or
// "choose <list> <item>".
void perform(QWidget &window, const QString &step) {
    // The text takes everything from the third word on, so items with spaces such as "Summon Imp"
    // stay whole.
    const QString verb = step.section(u' ', 0, 0);
    const QByteArray name = step.section(u' ', 1, 1).toLatin1();
    const QString text = step.section(u' ', 2);
    // A name that is no line edit is taken to be a list, and its edit part is typed into.
    QLineEdit *edit = field(window, name);
    if (edit == nullptr)
        edit = list(window, name)->lineEdit();
    // Any verb other than "type" or "add" chooses a list item.
    if (verb == "type")
        typeInto(edit, text);
    else if (verb == "add")
        typeAfter(edit, text);
    else
        chooseWithKeys(list(window, name), text);
}

// A number the window shows, as it reads in another locale.
QString convert(const QString &text, const QLocale &from, const QLocale &to) {
    // A rejected text becomes a visible marker instead of a missing value, so a failing comparison
    // shows what was not read.
    return ConvertNumberText(text, from, to).value_or(QStringLiteral("(no number: %1)").arg(text));
}

} // namespace

class TestPageMirror : public QObject {
    Q_OBJECT

private slots:
    // Starts from the start-up sentence, then changes the heal spell and the level and checks the
    // sentence follows.
    void announcesTheSelectedSpellsAndResultsAsTheWindowShowsThem() {
        Form1 window(QLocale::c());
        PageMirror mirror(window, QLocale::c());
        QCOMPARE(mirror.announcement(), startAnnouncement);

        chooseWithKeys(list(window, "cboSpell"), "Guardian Angel");
        QVERIFY2(mirror.announcement().contains(QStringLiteral("Guardian Angel, Nr. of Lives: ")),
                 qPrintable(mirror.announcement()));

        // Level 5 raises Magic Fist's direct damage from 22 to 30.
        typeInto(field(window, "txtLev"), "5");
        // Text typed into a list's edit part selects nothing, in the window or in the page.
        typeAfter(list(window, "cboDamageS")->lineEdit(), "zz");
        QVERIFY2(mirror.announcement().startsWith(QStringLiteral("Magic Fist, Direct Damage: 30.")),
                 qPrintable(mirror.announcement()));
    }

    // A link opens to exactly the figures and inputs of the window that wrote it: the window
    // is driven by keys, its link opened in a fresh window, perhaps under another locale.
    void linkOpensToTheSameFiguresAndInputs_data() {
        QTest::addColumn<QLocale>("writer");
        QTest::addColumn<QLocale>("reader");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("link"); // some of the link's items, exactly
        QTest::addColumn<QString>("damage");   // the writer's direct damage, with a point

        // With nothing typed the link holds level 1 and artefact 0, and direct damage is 22.
        QTest::newRow("nothing typed")
            << english << german << QStringList{} << QStringList{"level=1", "artefact=0"} << "22";
        // Keys arrive one by one: "12" is accepted before "x" is rejected, so level 12 stays; "5%"
        // likewise leaves artefact 5.
        QTest::newRow("a rejected text after an accepted one keeps the accepted one")
            << english << english << QStringList{"type txtLev 12x", "type txtArtefact 5%"}
            << QStringList{"level=12", "artefact=5"} << "46.2";
        // The link keeps the typed text as written, while the window takes it as level 71.
        QTest::newRow("70.99999999999999 is level 71 and stays so")
            << english << english << QStringList{"type txtLev 70.99999999999999"}
            << QStringList{"level=70.99999999999999"} << "162";
        QTest::newRow("100.9999999999999 % stays below 101 %")
            << english << english << QStringList{"type txtGrail 100.9999999999999"}
            << QStringList{"grail=100.9999999999999"} << "44.22";
        // Level 0.5 counts as level 0, giving direct damage 20.
        QTest::newRow("0.5 is level 0") << english << english << QStringList{"type txtLev 0.5"}
                                        << QStringList{"level=0.5"} << "20";
        // Artefact takes "-0" and the link writes it as "-0"; the level rejects it and stays 1.
        QTest::newRow("negative zero: a percentage takes it, the level does not")
            << german << english << QStringList{"type txtArtefact -0", "type txtLev -0"}
            << QStringList{"artefact=-0", "level=1"} << "22";
        // "12" is accepted, then "12," and "12,5" are rejected, so level 12 stays and damage is
        // 44.
        QTest::newRow("an English page takes no decimal comma")
            << english << german << QStringList{"type txtLev 12,5"} << QStringList{"level=12"}
            << "44";
        // "2" is accepted, then "2." and "2.5" are rejected under German, so artefact 2 stays and
        // damage is 22.44.
        QTest::newRow("a German page takes no decimal point")
            << german << english << QStringList{"type txtArtefact 2.5"} << QStringList{"artefact=2"}
            << "22.44";
        // The German writer's link holds decimal points, and the summon's name is percent-encoded.
        QTest::newRow("a German page writes, an English page opens")
            << german << english
            << QStringList{"type txtLev 12,5", "type txtHeroeClass 33,3", "choose cboSSkill 2",
                           "choose cboSummon Summon Imp"}
            << QStringList{"level=12.5", "class=33.3", "sorcery=2", "summon=Summon%20Imp"}
            << "76.252";
        // Text typed into a list's edit part selects nothing: the magic skill stays 0 and the
        // spell stays Bind Wound.
        QTest::newRow("a list's edit text is not its selection")
            << english << english
            << QStringList{"add cboDamageS zz", "type cboMSkill 3", "type cboSpell Heal"}
            << QStringList{"damage=Magic%20Fist", "magic=0", "spell=Bind%20Wound"} << "22";
    }

    // Drives one window, checks its damage and link items, opens the link in a second window, and
    // compares results, number fields, list indices and the rewritten link.
    void linkOpensToTheSameFiguresAndInputs() {
        QFETCH(QLocale, writer);
        QFETCH(QLocale, reader);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, link);
        QFETCH(QString, damage);

        Form1 written(writer);
        PageMirror from(written, writer);
        for (const QString &step : steps)
            perform(written, step);
        // The damage is converted to the C locale so the data column can be written with a point
        // for every writer.
        QCOMPARE(convert(field(written, "txtDamageResult")->text(), writer, QLocale::c()), damage);
        const QString fragment = from.fragment();
        const QStringList items = fragment.split(u'&');
        for (const QString &item : link)
            QVERIFY2(items.contains(item), qPrintable(fragment));

        Form1 opened(reader);
        PageMirror to(opened, reader);
        to.restore(fragment);
        for (const char *result : results)
            QCOMPARE(field(opened, result)->text(),
                     convert(field(written, result)->text(), writer, reader));
        // The fragment is read as a query so each number field can be compared with its link value
        // as the reader writes it.
        const QUrlQuery query(fragment);
        for (const auto &[key, name] : numberFields)
            QCOMPARE(field(opened, name)->text(),
                     convert(query.queryItemValue(key), QLocale::c(), reader));
        for (const char *name : lists)
            QCOMPARE(list(opened, name)->currentIndex(), list(written, name)->currentIndex());
        // The opened window must write back the very same link.
        QCOMPARE(to.fragment(), fragment);
    }

    // Rows: fragment restored into a C-locale window and the sentence expected afterwards.
    void restoringGoesThroughTheWindowsOwnRules_data() {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("announcement");

        QTest::newRow("no fragment: the start-up state") << QString() << startAnnouncement;
        // With level 5, magic skill 3 and artefact 10 %, Fireball deals 102.
        QTest::newRow("level 5, magic skill 3, artefact 10 %: Fireball deals 102")
            << "level=5&magic=3&artefact=10&damage=Fireball"
            << "Fireball, Direct Damage: 102. Bind Wound, Hitpoints: 76.5. Raise Skeletons, "
               "Creatures: 16.";
        QTest::newRow("a level out of range is ignored as a typed one is")
            << "level=71" << startAnnouncement;
        // "1e3" is rejected since exponents are no number, and the grail keeps its start-up value.
        QTest::newRow("text that is no number is ignored")
            << "level=abc&grail=1e3" << startAnnouncement;
        QTest::newRow("a decimal comma is no number in a link")
            << "level=12,5" << startAnnouncement;
        // Spell names must match exactly, so "magic fist" in lower case selects nothing.
        QTest::newRow("a spell that does not exist leaves the list as it is")
            << "damage=Fire%20Storm&spell=magic%20fist" << startAnnouncement;
        // An empty item, an empty key and a key without "=" are passed over like unknown keys.
        QTest::newRow("unknown keys and stray text are passed over")
            << "colour=red&&=5&level" << startAnnouncement;
        QTest::newRow("a skill beyond the list is ignored") << "magic=9" << startAnnouncement;
    }

    void restoringGoesThroughTheWindowsOwnRules() {
        QFETCH(QString, fragment);
        QFETCH(QString, announcement);
        Form1 window(QLocale::c());
        PageMirror mirror(window, QLocale::c());
        mirror.restore(fragment);
        QCOMPARE(mirror.announcement(), announcement);
    }

    // Signals wait until the event loop turn ends, so the first processEvents brings the start-up
    // sentence and link once each.
    void writesThePageOncePerTurnAndOnlyWhatChanged() {
        Form1 window(english);
        PageMirror mirror(window, english);
        QSignalSpy announced(&mirror, &PageMirror::announcementChanged);
        QSignalSpy linked(&mirror, &PageMirror::fragmentChanged);
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.takeFirst().at(0).toString(), startAnnouncement);
        QCOMPARE(linked.count(), 1);
        QCOMPARE(linked.takeFirst().at(0).toString(), mirror.fragment());

        // Many changes in one turn: each written once, when the turn ends, as it ended.
        typeInto(field(window, "txtLev"), "12");
        typeInto(field(window, "txtArtefact"), "5");
        chooseWithKeys(list(window, "cboSpell"), "Guardian Angel");
        // Nothing is signalled before the turn ends, however many changes were made.
        QCOMPARE(announced.count() + linked.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.takeFirst().at(0).toString(), mirror.announcement());
        QCOMPARE(linked.count(), 1);
        QCOMPARE(linked.takeFirst().at(0).toString(), mirror.fragment());

        // A rejected text changes neither the figures nor the link.
        typeAfter(field(window, "txtLev"), "x");
        QCoreApplication::processEvents();
        QCOMPARE(announced.count() + linked.count(), 0);

        // The same figures from another text: the link changes, the sentence does not.
        typeAfter(field(window, "txtArtefact"), ".0");
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 0);
        QCOMPARE(linked.count(), 1);
        QVERIFY(linked.takeFirst().at(0).toString().contains("&artefact=5.0&"));
    }

    void theAddressKeepsTheLinkItWasOpenedWith() {
        Form1 window(german);
        PageMirror mirror(window, german);
        QSignalSpy linked(&mirror, &PageMirror::fragmentChanged);
        // The link includes "7.5" and "-0" as written; restoring it and ending the turn leaves the
        // fragment exactly as given, with no signal.
        const QString link = "level=7.5&magic=2&sorcery=0&artefact=-0&class=0&grail=100&"
                             "damage=Holy%20Word&spell=Heal&summon=Summon%20Imp";
        mirror.restore(link);
        QCoreApplication::processEvents();
        QCOMPARE(mirror.fragment(), link);
        QCOMPARE(linked.count(), 0);

        // A link with less in it, or more, is written out as the window now stands.
        mirror.restore("level=3&colour=red");
        QCoreApplication::processEvents();
        QCOMPARE(linked.count(), 1);
        QCOMPARE(linked.takeFirst().at(0).toString(), QString(link).replace("7.5", "3"));
    }
};

QTEST_MAIN(TestPageMirror)
#include "tst_page_mirror.moc"
