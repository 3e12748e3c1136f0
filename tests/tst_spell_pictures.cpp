#include "catalogue/spell_catalogue.h"
#include "window/spell_pictures.h"

#include <QImage>
#include <QTest>

using namespace arvandel;

class TestSpellPictures : public QObject {
    Q_OBJECT

private slots:
    void everySpellHasItsOwnPicture() {
        QList<QImage> seen;
        for (const SpellRow &row : spellTable()) {
            const QString name = QLatin1String(row.Spellname);
            const QImage picture = spellPicture(name).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QVERIFY2(picture.width() >= 60 && picture.width() <= 67, qPrintable(name));
            QVERIFY2(picture.height() >= 56 && picture.height() <= 63, qPrintable(name));
            QVERIFY2(!picture.hasAlphaChannel() && !picture.isGrayscale(), qPrintable(name));
            QVERIFY2(!seen.contains(picture), qPrintable(name + " repeats another picture"));
            seen << picture;
        }
        QCOMPARE(seen.size(), 56);
    }

    void windowPicturesHaveTheirSizes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << ":/background.png" << QSize(600, 401);
        QTest::newRow("strip") << ":/strip.png" << QSize(79, 550);
        QTest::newRow("icon") << ":/icon.png" << QSize(65, 54);
    }
    void windowPicturesHaveTheirSizes() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage picture(path);
        QCOMPARE(picture.size(), size);
        QVERIFY(!picture.hasAlphaChannel());
    }

    void onlyExactSpellNamesFindAPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "magic fist";
        QTest::newRow("upper case") << "MAGIC FIST";
        QTest::newRow("file name") << "magic-fist";
        QTest::newRow("trailing blank") << "Magic Fist ";
        QTest::newRow("corrected spelling") << "Summon Leprechaun";
        QTest::newRow("path") << "../background";
        QTest::newRow("empty") << "";
    }
    void onlyExactSpellNamesFindAPicture() {
        QFETCH(QString, name);
        QVERIFY(spellPicture(name).isNull());
    }
};

QTEST_MAIN(TestSpellPictures)
#include "tst_spell_pictures.moc"
