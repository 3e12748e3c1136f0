/*
 * Tests the number text helpers FormatNumber, ParseNumber, IsNumber and ConvertNumberText under a
 * US English and a German locale, with most cases driven by QTest data tables. Formatting is
 * checked to give at most fifteen significant digits, with no grouping and no exponent. Parsing is
 * checked to accept only an optional leading minus, ASCII digits and the locale's own decimal
 * separator with digits on both sides. Conversion is checked to carry accepted text between
 * locales while keeping its written digits and its value. One case round-trips every spell's
 * BasePower from spellTable, and the last case changes QLocale's default and sets it back to the C
 * locale.
 */
#include "calculation/number_text.h"
#include "catalogue/spell_catalogue.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace arvandel;

namespace {
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// Maps "de" to the German locale and any other string to the English one, so data rows can carry a
// short code instead of a QLocale.
QLocale localeNamed(const QString &name) {
    return name == "de" ? german : english;
}
} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a double and its expected English and German text; the expectations show that
    // the only locale difference is the decimal separator.
    void formatsFifteenSignificantDigitsPlainly_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("whole") << 22.0 << "22"
                               << "22";
        QTest::newRow("fraction") << 79.8 << "79.8"
                                  << "79,8";
        QTest::newRow("below one") << 0.58 << "0.58"
                                   << "0,58";
        // The next double above 102 differs from it far past the fifteenth significant digit, so
        // rounding to fifteen digits prints plain "102".
        QTest::newRow("one ulp above 102") << std::nextafter(102.0, 200.0) << "102"
                                           << "102";
        // Any binary rounding noise in this product lies past the fifteenth significant digit and
        // is dropped, leaving "6.81".
        QTest::newRow("sum noise") << 4.54 * 1.5 << "6.81"
                                   << "6,81";
        QTest::newRow("fifteen digits kept") << 1234.56789012345 << "1234.56789012345"
                                             << "1234,56789012345";
        // Sixteen significant digits: the sixteenth, 6, rounds the fifteenth from 5 up to 6,
        // giving ...012346.
        QTest::newRow("sixteenth digit rounds") << 0.1234567890123456 << "0.123456789012346"
                                                << "0,123456789012346";
        // 5940 stays "5940" in both locales, so no thousands separator is ever inserted.
        QTest::newRow("no grouping") << 5940.0 << "5940"
                                     << "5940";
        QTest::newRow("negative") << -12.5 << "-12.5"
                                  << "-12,5";
        // Negative zero is written without a sign.
        QTest::newRow("negative zero") << -0.0 << "0"
                                       << "0";
        QTest::newRow("huge without exponent") << 1.5e20 << "150000000000000000000"
                                               << "150000000000000000000";
        // Nineteen digits rounded at the fifteenth: 123456789012345|6789 becomes 123456789012346,
        // then four zeros fill the place value.
        QTest::newRow("huge rounded to 15 digits") << 1234567890123456789.0 << "1234567890123460000"
                                                   << "1234567890123460000";
        QTest::newRow("tiny without exponent") << 1.25e-7 << "0.000000125"
                                               << "0,000000125";
        // Rounding the largest doubles up to 15 digits would leave the double range.
        const QString largest = QStringLiteral("179769313486231") + QString(294, u'0');
        // The expected text is fifteen digits plus 294 zeros, 309 digits in all, the magnitude of
        // the largest finite double.
        QTest::newRow("largest double stays finite")
            << std::numeric_limits<double>::max() << largest << largest;
        QTest::newRow("lowest double stays finite")
            << std::numeric_limits<double>::lowest() << "-" + largest << "-" + largest;
        // A NaN formats to an empty string in both locales.
        QTest::newRow("not finite") << std::numeric_limits<double>::quiet_NaN() << ""
                                    << "";
    }
    void formatsFifteenSignificantDigitsPlainly() {
        QFETCH(double, value);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // The QFETCH locals named english and german hide the namespace-scope locales, so these
        // calls need the :: prefix to reach the QLocale objects.
        QCOMPARE(FormatNumber(value, ::english), english);
        QCOMPARE(FormatNumber(value, ::german), german);
    }

    void everyBasePowerReadsBackExactly_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("english") << "en";
        QTest::newRow("german") << "de";
    }
    // For each locale, each spell's BasePower is formatted and parsed back; the exact equality
    // shows fifteen-digit formatting loses nothing for these values.
    void everyBasePowerReadsBackExactly() {
        QFETCH(QString, locale);
        const QLocale loc = localeNamed(locale);
        for (const SpellRow &row : spellTable()) {
            const QString text = FormatNumber(row.BasePower, loc);
            QCOMPARE(ParseNumber(text, loc), std::optional<double>(row.BasePower));
        }
    }

    void readsOnlyPlainNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        // A local table keeps each case on one line; text is a QString so rows can hold a NUL or
        // non-ASCII characters, and value is 0 and unused wherever the text is rejected.
        const struct {
            const char *name;
            const char *locale;
            QString text;
            bool accepted;
            double value;
        } rows[] = {
            {"digits", "en", "12", true, 12},
            {"leading zeros", "en", "007", true, 7},
            {"english fraction", "en", "12.5", true, 12.5},
            {"german fraction", "de", "12,5", true, 12.5},
            {"zero fraction", "en", "0.0", true, 0},
            {"minus", "en", "-3", true, -3},
            {"minus zero", "de", "-0", true, 0},
            {"empty", "en", "", false, 0},
            {"german point is no separator", "de", "12.5", false, 0},
            {"english comma is no separator", "en", "12,5", false, 0},
            {"grouped", "en", "1,000", false, 0},
            {"german grouped", "de", "1.000", false, 0},
            {"trailing letter", "en", "5x", false, 0},
            {"exponent", "en", "1e5", false, 0},
            {"dangling exponent", "en", "1e", false, 0},
            {"huge exponent", "en", "1e400", false, 0},
            {"percent sign", "en", "5%", false, 0},
            {"plus", "en", "+5", false, 0},
            {"two signs", "en", "--5", false, 0},
            {"lone sign", "en", "-", false, 0},
            {"lone separator", "en", ".", false, 0},
            {"bare trailing separator", "en", "5.", false, 0},
            {"bare leading separator", "en", ".5", false, 0},
            {"blank inside", "en", "1 2", false, 0},
            {"leading blank", "en", " 12", false, 0},
            {"nan", "en", "nan", false, 0},
            {"inf", "en", "inf", false, 0},
            {"nul", "en", QString(QChar(u'\0')), false, 0},
            {"digit then nul", "en", QStringLiteral("5") + QChar(u'\0'), false, 0},
            {"emoji", "en", QString::fromUtf8("5\xF0\x9F\x94\xA5"), false, 0},
            {"arabic-indic digit", "en", QString::fromUtf8("\xD9\xA5"), false, 0},
            {"fullwidth digit", "en", QString::fromUtf8("\xEF\xBC\x95"), false, 0},
            {"overflowing digits", "en", QString(400, u'9'), false, 0},
        };
        // Each table entry becomes one QTest row named by its first field.
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.locale << row.text << row.accepted << row.value;
    }
    // ParseNumber and IsNumber must agree on every text, and the value is compared only for
    // accepted ones.
    void readsOnlyPlainNumbers() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const QLocale loc = localeNamed(locale);
        const std::optional<double> parsed = ParseNumber(text, loc);
        QCOMPARE(parsed.has_value(), accepted);
        QCOMPARE(IsNumber(text, loc), accepted);
        if (accepted)
            QCOMPARE(*parsed, value);
    }

    // The expected texts keep digits FormatNumber would drop (sixteen significant digits, leading
    // and trailing zeros, "-0"), so conversion is checked against the written digits rather than a
    // reformatted value.
    void convertsAcceptedTextBetweenLocalesExactly_data() {
        QTest::addColumn<QLocale>("from");
        QTest::addColumn<QLocale>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted"); // null where the text is rejected
        // The Swedish rows take the locale's own negativeSign() rather than spelling it out, and
        // pair it with the ASCII '-' of the C locale.
        const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("german for english") << german << english << "12,5"
                                            << "12.5";
        QTest::newRow("english for german") << english << german << "-12.5"
                                            << "-12,5";
        QTest::newRow("digits beyond the fifteenth kept")
            << english << german << "70.99999999999999"
            << "70,99999999999999";
        QTest::newRow("leading and trailing zeros kept") << german << english << "007,50"
                                                         << "007.50";
        QTest::newRow("negative zero kept") << german << QLocale::c() << "-0"
                                            << "-0";
        QTest::newRow("a minus sign of its own, both ways")
            << swedish << QLocale::c() << swedish.negativeSign() + "3,5"
            << "-3.5";
        QTest::newRow("the ascii minus into a minus sign of its own")
            << QLocale::c() << swedish << "-3.5" << swedish.negativeSign() + "3,5";
        QTest::newRow("the other convention's separator is rejected")
            << german << english << "12.5" << QString();
        QTest::newRow("no number") << english << german << "5x" << QString();
    }
    // Beyond the text itself, both sides must parse to the same double with the same sign.
    void convertsAcceptedTextBetweenLocalesExactly() {
        QFETCH(QLocale, from);
        QFETCH(QLocale, to);
        QFETCH(QString, text);
        QFETCH(QString, converted);
        const std::optional<QString> result = ConvertNumberText(text, from, to);
        QCOMPARE(result.has_value(), !converted.isNull());
        if (!result)
            return;
        QCOMPARE(*result, converted);
        const double before = *ParseNumber(text, from);
        const double after = *ParseNumber(*result, to);
        QCOMPARE(after, before);
        // The value comparison cannot tell -0 from 0, so the sign bit is compared on its own.
        QCOMPARE(std::signbit(after), std::signbit(before));
    }

    // The overloads without a locale follow QLocale's default; the C locale is set back at the end
    // so the change does not outlive this test.
    void followsTheDefaultLocale() {
        QLocale::setDefault(german);
        QCOMPARE(FormatNumber(6.66), "6,66");
        QCOMPARE(ParseNumber("6,66"), std::optional<double>(6.66));
        QLocale::setDefault(english);
        QCOMPARE(FormatNumber(6.66), "6.66");
        QVERIFY(!IsNumber("6,66"));
        QLocale::setDefault(QLocale::c());
    }
};

// No application object is built, which is enough because these tests use no widgets or events.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
