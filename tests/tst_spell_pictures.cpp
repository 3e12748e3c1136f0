#include "catalogue/spell_catalogue.h"
#include "window/embedded_assets.h"
#include "window/spell_pictures.h"

#include <QImage>
#include <QResource>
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
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << backgroundPicture().toImage() << QSize(600, 401);
        QTest::newRow("strip") << stripPicture().toImage() << QSize(79, 550);
        QTest::newRow("icon") << arvandelIcon().pixmap(QSize(65, 54)).toImage() << QSize(65, 54);
    }
    void windowPicturesHaveTheirSizes() {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        QVERIFY(!picture.hasAlphaChannel());
    }

    // Stored as the window paints them, the large start-up pictures are painted from the
    // program image itself: a decoded or converted copy would cost start-up time and memory.
    void startUpPicturesArePaintedFromTheProgramImage_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("resource");
        QTest::newRow("background") << backgroundPicture().toImage() << ":/background.argb32";
        QTest::newRow("strip") << stripPicture().toImage() << ":/strip.argb32";
    }
    void startUpPicturesArePaintedFromTheProgramImage() {
        QFETCH(QImage, picture);
        QFETCH(QString, resource);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        const QResource stored(resource);
        const uchar *bits = picture.constBits();
        QVERIFY(bits > stored.data() &&
                bits + picture.sizeInBytes() <= stored.data() + stored.size());
        // Both are warm throughout (parchment; a red band with gold): a pixel bluer than it is
        // red would mean the colour channels were read in the wrong order.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qRed(pixel) <= qBlue(pixel))
                    QFAIL(qPrintable(QStringLiteral("bluish pixel at %1, %2").arg(x).arg(y)));
            }
        }
    }

    // The small window icons are rounded plates on a transparent square.
    void windowIconKeepsItsTransparentCorners_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48})
            QTest::addRow("%d px", size) << size;
    }
    void windowIconKeepsItsTransparentCorners() {
        QFETCH(int, size);
        const QIcon icon = arvandelIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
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
