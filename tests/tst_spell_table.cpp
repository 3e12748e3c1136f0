#include "web/page_mirror.h"
#include "web/spell_table.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <array>

using namespace arvandel;

namespace {

template <typename Widget> Widget *control(Form1 &window, const QString &name) {
    auto *widget = window.findChild<Widget *>(name);
    if (widget == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

// Types into a field as a user does: everything selected, then the new text key by key.
void typeInto(QLineEdit *field, const QString &typed) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
}

// Enters a hero such as "level=5&magic=3&artefact=10" into the window as a link does: each
// input handed to the window's own rules, numbers with a decimal point.
void enterHero(Form1 &window, const QLocale &locale, const QString &hero) {
    PageMirror(window, locale).restore(hero);
}

const SpellTableRow *rowOf(const std::array<SpellTable, 3> &tables, const QString &spellname) {
    for (const SpellTable &table : tables)
        for (const SpellTableRow &row : table.rows)
            if (row.spellname == spellname)
                return &row;
    return nullptr;
}

QLocale localeNamed(const QString &name) {
    return name == "de" ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
}

} // namespace

class TestSpellTable : public QObject {
    Q_OBJECT

private slots:
    void showsEachSpellsResultForTheHero_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("hero");
        QTest::addColumn<QString>("spell");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");

        QTest::newRow("level 5, magic skill 3, artefact 10 %: Fireball deals 40 x 1.5 x 1.7")
            << "C"
            << "level=5&magic=3&artefact=10"
            << "Fireball"
            << "102"
            << "Direct Damage:";
        QTest::newRow("level 1: Magic Fist deals 22") << "C"
                                                      << ""
                                                      << "Magic Fist"
                                                      << "22"
                                                      << "Direct Damage:";
        QTest::newRow("level 1: Bind Wound heals 33") << "C"
                                                      << ""
                                                      << "Bind Wound"
                                                      << "33"
                                                      << "Hitpoints:";
        QTest::newRow("level 1: Raise Skeletons raises 6.66 x 1.1, cut to 7") << "C"
                                                                              << ""
                                                                              << "Raise Skeletons"
                                                                              << "7"
                                                                              << "Creatures:";
        QTest::newRow("Holy Word's 5 counts unselected: (40 x 1.3 + 5) x 1.4, decimal comma")
            << "de"
            << "level=3&sorcery=2"
            << "Holy Word"
            << "79,8"
            << "Direct Damage:";
        QTest::newRow("every bonus at its largest: Holy Word deals (44 + 5) x 6")
            << "C"
            << "magic=5&sorcery=5&artefact=100&class=100&grail=100"
            << "Holy Word"
            << "294"
            << "Direct Damage:";
        QTest::newRow("Guardian Angel gives lives, decimal comma") << "de"
                                                                   << ""
                                                                   << "Guardian Angel"
                                                                   << "1,1"
                                                                   << "Nr. of Lives:";
        QTest::newRow("Hand of Death gives lives: 1 x 1.5 x 1.1") << "C"
                                                                  << "level=5&artefact=10"
                                                                  << "Hand of Death"
                                                                  << "1.65"
                                                                  << "Nr. of Lives:";
        QTest::newRow("level 5: Raise Ghosts raises 6.81, cut to 6") << "C"
                                                                     << "level=5"
                                                                     << "Raise Ghosts"
                                                                     << "6"
                                                                     << "Creatures:";
        QTest::newRow("level 10: Summon Imp brings a whole 48") << "C"
                                                                << "level=10"
                                                                << "Summon Imp"
                                                                << "48"
                                                                << "Creatures:";
    }

    void showsEachSpellsResultForTheHero() {
        QFETCH(QString, locale);
        QFETCH(QString, hero);
        QFETCH(QString, spell);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        Form1 window(localeNamed(locale));
        enterHero(window, localeNamed(locale), hero);
        const auto tables =
            spellTables(window.heroModifiers(), localeNamed(locale), SpellOrder::Catalogue);
        const SpellTableRow *row = rowOf(tables, spell);
        QVERIFY(row != nullptr);
        QCOMPARE(row->result, result);
        QCOMPARE(row->caption, caption);
    }

    void aRejectedTextKeepsTheAcceptedModifiers() {
        Form1 window(QLocale::c());
        QSignalSpy changed(&window, &Form1::heroModifiersChanged);
        typeInto(control<QLineEdit>(window, "txtLev"), "5");
        QCOMPARE(changed.count(), 1);
        typeInto(control<QLineEdit>(window, "txtLev"), "abc");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(window.heroModifiers().Level, qint16(5));
        // "2" and "20" are accepted as they are typed, "200" is not.
        typeInto(control<QLineEdit>(window, "txtArtefact"), "200");
        QCOMPARE(changed.count(), 3);
        QCOMPARE(window.heroModifiers().ArtefactBonus, 0.2);
        const auto tables =
            spellTables(window.heroModifiers(), QLocale::c(), SpellOrder::Catalogue);
        QCOMPARE(rowOf(tables, "Magic Fist")->result, "36"); // 20 x 1.5 x 1.2
    }

    void sortsStrongestFirstWithEqualResultsInCatalogueOrder() {
        Form1 window(QLocale::c());
        const auto tables =
            spellTables(window.heroModifiers(), QLocale::c(), SpellOrder::StrongestFirst);
        QStringList damage;
        for (const SpellTableRow &row : tables[0].rows)
            damage << row.spellname;
        QCOMPARE(damage, QStringList({"Disintegrate", "Implosion", "Chain Lightning", "Lightning",
                                      "Fire Bolt", "Holy Word", "Ice Bolt", "Fire Ring", "Fireball",
                                      "Inferno", "Armageddon", "Magic Arrow", "Holy Shout",
                                      "Magic Fist", "Sparks", "Poison", "Life Drain", "Plague"}));
    }

    // Each row against the window itself, with that spell selected in its list.
    void rowsShowWhatTheWindowShowsWithTheirSpellSelected_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("hero");
        QTest::newRow("start-up") << "C"
                                  << "";
        QTest::newRow("odd bonuses, decimal comma")
            << "de"
            << "level=7&magic=2&sorcery=3&artefact=12.5&class=7&grail=3";
        QTest::newRow("every input at its largest")
            << "C"
            << "level=70&magic=5&sorcery=5&artefact=100&class=100&grail=100";
    }

    void rowsShowWhatTheWindowShowsWithTheirSpellSelected() {
        QFETCH(QString, locale);
        QFETCH(QString, hero);
        Form1 window(localeNamed(locale));
        enterHero(window, localeNamed(locale), hero);
        const auto tables =
            spellTables(window.heroModifiers(), localeNamed(locale), SpellOrder::Catalogue);
        const std::array<std::array<const char *, 4>, 3> groups{{
            {"cboDamageS", "lblDPow", "Label12", "txtDamageResult"},
            {"cboSpell", "lblBase", "Label13", "txtSpellResult"},
            {"cboSummon", "lblSummon", "Label19", "txtSummonResult"},
        }};
        qsizetype spells = 0;
        for (std::size_t t = 0; t < groups.size(); ++t) {
            const auto [listName, baseName, captionName, resultName] = groups[t];
            auto *list = control<QComboBox>(window, listName);
            QCOMPARE(qsizetype(tables[t].rows.size()), qsizetype(list->count()));
            for (int i = 0; i < list->count(); ++i) {
                const SpellTableRow &row = tables[t].rows[std::size_t(i)];
                QCOMPARE(row.spellname, list->itemText(i));
                list->setCurrentIndex(i);
                QCOMPARE(row.basePower, control<QLabel>(window, baseName)->text());
                QCOMPARE(row.caption, control<QLabel>(window, captionName)->text());
                QCOMPARE(row.result, control<QLineEdit>(window, resultName)->text());
                ++spells;
            }
        }
        QCOMPARE(spells, 56);
    }
};

QTEST_MAIN(TestSpellTable)
#include "tst_spell_table.moc"
