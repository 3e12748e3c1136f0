/*
 * Checks the spell catalogue: initTestCase loads every row of spellTable() into one shared
 * SpellCollection, and the later tests read it back by 1-based position, by category and by exact
 * name. The shared collection is filled once, before any test function runs, and no test changes
 * it; addRefusesADuplicateName builds a collection of its own instead. Each data-driven test pairs
 * a _data function that fills rows with a test that fetches them.
 */
#include "catalogue/spell_catalogue.h"

#include <QTest>

using namespace arvandel;

class TestCatalogue : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase and then read, unchanged, by every test that checks the table.
    SpellCollection spells;

private slots:
    void initTestCase() {
        for (const SpellRow &row : spellTable()) {
            // add returns false when it refuses an entry, so a duplicate name in the table fails
            // the whole test case here; the name is converted from Latin-1 on the way in.
            QVERIFY(spells.add(std::make_unique<Spell>(
                Spell{row.SpellType, row.BasePower, QString::fromLatin1(row.Spellname)})));
        }
    }

    void holdsAllSpellsInTableOrder_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("basePower");
        QTest::addColumn<QString>("type");
        QTest::newRow("first") << 1 << "Magic Fist" << 20.0 << "DD";
        QTest::newRow("holy word") << 5 << "Holy Word" << 40.0 << "DD";
        QTest::newRow("first other") << 19 << "Bind Wound" << 30.0 << "Sp";
        QTest::newRow("first summon") << 33 << "Raise Skeletons" << 6.66 << "Sum";
        QTest::newRow("leprechaum as spelled") << 36 << "Summon Leprechaum" << 4.57 << "Sum";
        QTest::newRow("imp is twenty-four") << 39 << "Summon Imp" << 24.0 << "Sum";
        QTest::newRow("wassport as spelled") << 51 << "Summon Wassport" << 1.428 << "Sum";
        // Index 56 is both the last entry and the count checked below.
        QTest::newRow("last") << 56 << "Summon Devils" << 1.09 << "Sum";
    }
    void holdsAllSpellsInTableOrder() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(double, basePower);
        QFETCH(QString, type);
        // Positions are 1-based: item(1) is the first row and item(count()) the last.
        QCOMPARE(spells.count(), 56);
        const Spell &spell = spells.item(index);
        QCOMPARE(spell.Spellname, name);
        QCOMPARE(spell.BasePower, basePower);
        QCOMPARE(spell.SpellType, type);
    }

    void categoriesSplitEighteenFourteenTwentyFour() {
        QStringList damage;
        QStringList other;
        QStringList summon;
        // Anything that is neither direct damage nor other is counted as a summon, so the 24 here
        // also includes any row of an unexpected type.
        for (qsizetype i = 1; i <= spells.count(); ++i) {
            const Spell &spell = spells.item(i);
            if (spell.SpellType == SpellCategory::DirectDamage)
                damage << spell.Spellname;
            else if (spell.SpellType == SpellCategory::Other)
                other << spell.Spellname;
            else
                summon << spell.Spellname;
        }
        QCOMPARE(damage.size(), 18);
        QCOMPARE(other.size(), 14);
        QCOMPARE(summon.size(), 24);
        QCOMPARE(damage.first(), "Magic Fist");
        QCOMPARE(damage.last(), "Disintegrate");
        QCOMPARE(other.first(), "Bind Wound");
        QCOMPARE(other.last(), "Death Calls");
        QCOMPARE(summon.first(), "Raise Skeletons");
        QCOMPARE(summon.last(), "Summon Devils");
    }

    void findByNameMatchesExactNamesOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expectedIndex"); // 0: no match
        QTest::newRow("holy word stops at entry 5") << "Holy Word" << 5;
        QTest::newRow("last entry") << "Summon Devils" << 56;
        QTest::newRow("leprechaum") << "Summon Leprechaum" << 36;
        QTest::newRow("lower case") << "holy word" << 0;
        QTest::newRow("trailing blank") << "Holy Word " << 0;
        QTest::newRow("prefix only") << "Holy" << 0;
        // Only the table's own spelling is found; the other spelling returns null.
        QTest::newRow("corrected spelling") << "Summon Leprechaun" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void findByNameMatchesExactNamesOnly() {
        QFETCH(QString, name);
        QFETCH(int, expectedIndex);
        Spell *found = spells.findByName(name);
        // A match must be the very object stored at that position, not an equal copy.
        if (expectedIndex == 0)
            QCOMPARE(found, nullptr);
        else
            QCOMPARE(found, &spells.item(expectedIndex));
    }

    void addRefusesADuplicateName() {
        SpellCollection collection;
        QVERIFY(collection.add(std::make_unique<Spell>(Spell{"DD", 40, "Fireball"})));
        // The same name under another type and power is still refused, and so is a null pointer;
        // the count and type below show that the first entry stays.
        QVERIFY(!collection.add(std::make_unique<Spell>(Spell{"Sp", 1, "Fireball"})));
        QVERIFY(!collection.add(nullptr));
        QCOMPARE(collection.count(), 1);
        QCOMPARE(collection.item(1).SpellType, "DD");
    }
};

// Runs without a QApplication, since these tests create no widgets.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
