#pragma once

#include "calculation/calculator.h"

#include <QLocale>
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculator's only window. Its layout is fixed; every control carries its name as its
// objectName. The spell lists are filled and the first results shown by the time the
// constructor returns.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Numbers are shown and read with `locale`'s decimal separator and minus sign.
    explicit Form1(const QLocale &locale = QLocale(), QWidget *parent = nullptr);

private:
    void createControls();
    void arrangeFocusOrder();

    // The controls that show one spell list's selection and figures.
    struct SpellGroup {
        QComboBox *spells = nullptr;
        QLabel *picture = nullptr;
        QLabel *basePower = nullptr;
        QLabel *resultCaption = nullptr;
        QLineEdit *result = nullptr;
    };
    [[nodiscard]] const SpellGroup &group(arvandel::SpellList list) const;

    void Form_Load();
    void chooseSpell(arvandel::SpellList list);
    void showSpell(arvandel::SpellList list);
    void showResult(arvandel::SpellList list);

    void cboDamageS_Click();
    void cboSpell_Click();
    void cboSummon_Click();

    void Command1_Click();
    void cmdComputeSpellPower_Click();
    void cmdComputeSummon_Click();

    void cboMSkill_Click();
    void cboSSkill_Click();
    void txtLev_Change();
    void txtArtefact_Change();
    void txtHeroeClass_Change();
    void txtGrail_Change();
    void chooseSkill(arvandel::HeroSkill skill, const QComboBox *box);
    void typeInto(arvandel::HeroField field, const QLineEdit *box);
    void HeroStatChange();

    void Command2_Click();

    // Every figure the window shows comes from here; the handlers hand it what was typed or
    // chosen.
    arvandel::Calculator calculator;

    // The three groups' controls among those declared below, indexed by the list.
    std::array<SpellGroup, arvandel::spellLists.size()> groups;

    QLabel *Image1 = nullptr;
    QPushButton *Command2 = nullptr;

    QGroupBox *Frame2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtLev = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *cboMSkill = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *cboSSkill = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *txtArtefact = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *txtHeroeClass = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *txtGrail = nullptr;
    QLabel *Label11 = nullptr;

    QGroupBox *Frame1 = nullptr;
    QLabel *picDD = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *cboDamageS = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblDPow = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *txtDamageResult = nullptr;

    QGroupBox *Frame3 = nullptr;
    QLabel *picSpell = nullptr;
    QLabel *Label16 = nullptr;
    QComboBox *cboSpell = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *lblBase = nullptr;
    QPushButton *cmdComputeSpellPower = nullptr;
    QLabel *Label13 = nullptr;
    QLineEdit *txtSpellResult = nullptr;

    QGroupBox *Frame4 = nullptr;
    QLabel *picSum = nullptr;
    QLabel *Label14 = nullptr;
    QComboBox *cboSummon = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *lblSummon = nullptr;
    QPushButton *cmdComputeSummon = nullptr;
    QLabel *Label19 = nullptr;
    QLineEdit *txtSummonResult = nullptr;
};
