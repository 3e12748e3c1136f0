#include "calculation/number_text.h"
#include "calculation/strength.h"

#include <QTest>
#include <cmath>

using namespace arvandel;

namespace {
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

HeroModifiers atLevel(qint16 level) {
    HeroModifiers hero;
    hero.Level = level;
    return hero;
}
} // namespace

Q_DECLARE_METATYPE(HeroModifiers)

class TestStrength : public QObject {
    Q_OBJECT

private slots:
    void showsTheWorkedExamples_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("basePower");
        QTest::addColumn<HeroModifiers>("hero");
        QTest::addColumn<QString>("shown");

        HeroModifiers holyWordLevel3 = atLevel(3);
        holyWordLevel3.IsHolyWord = true;
        holyWordLevel3.SorceryBonus = 0.4;
        HeroModifiers fireball = atLevel(5);
        fireball.ArtefactBonus = 0.1;
        fireball.MagicSkillBonus = 0.6;
        HeroModifiers holyWordMaxed = atLevel(1);
        holyWordMaxed.IsHolyWord = true;
        holyWordMaxed.ArtefactBonus = holyWordMaxed.HeroClassBonus = holyWordMaxed.GrailBonus = 1;
        holyWordMaxed.MagicSkillBonus = holyWordMaxed.SorceryBonus = 1;
        HeroModifiers holyWordLevel1 = atLevel(1);
        holyWordLevel1.IsHolyWord = true;
        HeroModifiers bothSkillsFive = atLevel(1);
        bothSkillsFive.MagicSkillBonus = bothSkillsFive.SorceryBonus = 1;

        QTest::newRow("magic fist") << "damage" << 20.0 << atLevel(1) << "22";
        QTest::newRow("holy word") << "damage" << 40.0 << holyWordLevel1 << "49";
        QTest::newRow("holy word level 3 sorcery") << "damage" << 40.0 << holyWordLevel3 << "79.8";
        QTest::newRow("fireball one ulp above 102") << "damage" << 40.0 << fireball << "102";
        QTest::newRow("holy word bonus is multiplied")
            << "damage" << 40.0 << holyWordMaxed << "294";
        QTest::newRow("both skills at five") << "damage" << 20.0 << bothSkillsFive << "66";
        QTest::newRow("level 0 has factor 1") << "damage" << 20.0 << atLevel(0) << "20";
        QTest::newRow("bind wound") << "power" << 30.0 << atLevel(1) << "33";
        QTest::newRow("guardian angel lives") << "power" << 1.0 << atLevel(1) << "1.1";
        QTest::newRow("raise skeletons") << "count" << 6.66 << atLevel(1) << "7";
        QTest::newRow("raise ghosts cut not rounded") << "count" << 4.54 << atLevel(5) << "6";
        QTest::newRow("summon satyrs cut") << "count" << 1.84 << atLevel(5) << "2";
        QTest::newRow("summon imp whole") << "count" << 24.0 << atLevel(10) << "48";
        QTest::newRow("below one creature") << "count" << 0.58 << atLevel(1) << "0";
    }
    void showsTheWorkedExamples() {
        QFETCH(QString, kind);
        QFETCH(double, basePower);
        QFETCH(HeroModifiers, hero);
        QFETCH(QString, shown);
        if (kind == "damage")
            QCOMPARE(FormatNumber(DirectDamage(basePower, hero), english), shown);
        else if (kind == "power")
            QCOMPARE(FormatNumber(SpellPower(basePower, hero), english), shown);
        else
            QCOMPARE(CreatureCountText(basePower, hero, english), shown);
    }

    void fireballLiesOneUlpAbove102() {
        HeroModifiers hero = atLevel(5);
        hero.ArtefactBonus = 0.1;
        hero.MagicSkillBonus = 0.6;
        QCOMPARE(DirectDamage(40, hero), std::nextafter(102.0, 200.0));
    }

    void germanLocaleChangesOnlyTheSeparator() {
        HeroModifiers hero = atLevel(3);
        hero.IsHolyWord = true;
        hero.SorceryBonus = 0.4;
        QCOMPARE(FormatNumber(DirectDamage(40, hero), german), "79,8");
        QCOMPARE(CreatureCountText(6.66, atLevel(1), german), "7");
        QCOMPARE(CreatureCountText(4.54, atLevel(5), german), "6");
    }

    void largestResultNeedsNoExponent() {
        HeroModifiers hero = atLevel(71);
        hero.IsHolyWord = true;
        hero.ArtefactBonus = hero.HeroClassBonus = hero.GrailBonus = 1.0099999;
        hero.MagicSkillBonus = hero.SorceryBonus = 1;
        const double damage = DirectDamage(110, hero);
        QVERIFY(damage < 6000);
        QCOMPARE(FormatNumber(damage, english).contains(u'e', Qt::CaseInsensitive), false);
    }

    void levelRuleAcceptsOnlyZeroToSeventy_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level"); // -1: rejected
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("twelve") << "12" << 12;
        QTest::newRow("seventy") << "70" << 70;
        QTest::newRow("zero rejected") << "0" << -1;
        QTest::newRow("seventy-one rejected") << "71" << -1;
        QTest::newRow("negative rejected") << "-3" << -1;
        QTest::newRow("empty rejected") << "" << -1;
        QTest::newRow("letters rejected") << "abc" << -1;
        QTest::newRow("70.6 rounds up to 71") << "70.6" << 71;
        QTest::newRow("0.4 rounds to 0") << "0.4" << 0;
        QTest::newRow("half to even 0.5") << "0.5" << 0;
        QTest::newRow("half to even 2.5") << "2.5" << 2;
        QTest::newRow("half to even 3.5") << "3.5" << 4;
        QTest::newRow("half to even 70.5") << "70.5" << 70;
    }
    void levelRuleAcceptsOnlyZeroToSeventy() {
        QFETCH(QString, text);
        QFETCH(int, level);
        const std::optional<qint16> result = LevelRule(text, english);
        if (level < 0)
            QVERIFY(!result);
        else
            QCOMPARE(result, std::optional<qint16>(qint16(level)));
    }

    void percentBonusAcceptsZeroToBelow101_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("term"); // -1: rejected
        QTest::newRow("zero") << "en"
                              << "0" << 0.0;
        QTest::newRow("ten") << "en"
                             << "10" << 0.1;
        QTest::newRow("fraction counts") << "en"
                                         << "12.5" << 0.125;
        QTest::newRow("german fraction") << "de"
                                         << "12,5" << 0.125;
        QTest::newRow("100.5 accepted") << "en"
                                        << "100.5" << 100.5 / 100;
        QTest::newRow("101 rejected") << "en"
                                      << "101" << -1.0;
        QTest::newRow("-1 rejected") << "en"
                                     << "-1" << -1.0;
        QTest::newRow("empty rejected") << "en"
                                        << "" << -1.0;
        QTest::newRow("letters rejected") << "en"
                                          << "ten" << -1.0;
        QTest::newRow("english under german rejected") << "de"
                                                       << "12.5" << -1.0;
    }
    void percentBonusAcceptsZeroToBelow101() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, term);
        const std::optional<double> result = PercentBonus(text, locale == "de" ? german : english);
        if (term < 0)
            QVERIFY(!result);
        else
            QCOMPARE(result, std::optional<double>(term));
    }

    void skillBonusIsTwentyPercentPerLevel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("term");
        const double terms[] = {0, 0.2, 0.4, 0.6, 0.8, 1};
        for (int level = 0; level <= 5; ++level)
            QTest::addRow("level %d", level) << QString::number(level) << terms[level];
    }
    void skillBonusIsTwentyPercentPerLevel() {
        QFETCH(QString, text);
        QFETCH(double, term);
        QCOMPARE(SkillBonus(text, english), std::optional<double>(term));
    }
};

QTEST_APPLESS_MAIN(TestStrength)
#include "tst_strength.moc"
