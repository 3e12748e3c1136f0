#include "window/main_window.h"

#include "calculation/information.h"
#include "window/embedded_assets.h"
#include "window/figure_label.h"
#include "window/qt_text.h"
#include "window/spell_pictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <array>

using namespace arvandel;

namespace {

// The layout is measured in twips: 15 to a logical pixel.
QRect twips(int left, int top, int width, int height) {
    constexpr int perPixel = 15;
    return {left / perPixel, top / perPixel, width / perPixel, height / perPixel};
}

template <typename Widget, typename... Args>
Widget *place(QWidget *parent, const char *name, const QRect &geometry, Args &&...args) {
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *caption(QWidget *parent, const char *name, const QString &text, const QRect &geometry) {
    return place<QLabel>(parent, name, geometry, text);
}

// An editable drop-down list whose selection changes only when an item is really chosen.
QComboBox *makeList(QWidget *parent, const char *name, const QRect &geometry) {
    auto *list = place<QComboBox>(parent, name, geometry);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    // By default an editable list selects the item matching the typed text on Enter or when
    // it loses focus; typing must never change the spell or skill in use.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    return list;
}

// A label showing a spell's picture. It takes focus by Tab and shows it with a dotted frame in
// the desktop's text colour (the application palette's, not the parchment one), under the
// picture. Drawn here rather than by a style sheet, which would bring the whole style sheet
// machinery into the window for four lines.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget *parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        if (hasFocus()) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QGuiApplication::palette().text(), 1, Qt::DotLine, Qt::FlatCap));
            const qreal right = width() - 1;
            const qreal bottom = height() - 1;
            painter.drawLine(QLineF(0, bottom, right, bottom));
            painter.drawLine(QLineF(right, 0, right, bottom));
            painter.drawLine(QLineF(0, 0, 0, bottom));
            painter.drawLine(QLineF(0, 0, right, 0));
        }
        QLabel::paintEvent(event);
    }
};

QLabel *makePictureBox(QWidget *parent, const char *name, const QRect &geometry,
                       const QString &accessibleName) {
    QLabel *box = place<PictureBox>(parent, name, geometry);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setFocusPolicy(Qt::TabFocus);
    box->setAccessibleName(accessibleName);
    return box;
}

QPushButton *makeComputeButton(QWidget *parent, const char *name, const QRect &geometry,
                               const QString &accessibleName) {
    auto *button = place<QPushButton>(parent, name, geometry, QStringLiteral(">>"));
    button->setAccessibleName(accessibleName);
    return button;
}

QFont dialogFont() {
    QFont font(dialogFontFamily());
    font.setPixelSize(11);
    return font;
}

QFont helpButtonFont() {
    QFont font;
    // MS Sans Serif comes with Windows only; elsewhere asking for it would send the font
    // matcher through the system's whole fallback list before it settled on the dialog font.
#ifdef Q_OS_WIN
    font.setFamilies({QStringLiteral("MS Sans Serif"), dialogFontFamily()});
#else
    font.setFamilies({dialogFontFamily()});
#endif
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13.5);
    font.setBold(true);
    return font;
}

// All text sits on a light parchment, so the window keeps light colours under a dark desktop
// theme too.
QPalette parchmentPalette() {
    const QColor ink(0x2b, 0x21, 0x16);
    const QColor paper(0xf4, 0xec, 0xd8);
    QPalette palette(QColor(0xe6, 0xd8, 0xb8), paper);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ink);
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::ButtonText, ink);
        palette.setColor(group, QPalette::Base, QColor(0xff, 0xfc, 0xf4));
        palette.setColor(group, QPalette::AlternateBase, paper);
        palette.setColor(group, QPalette::Highlight, QColor(0x8a, 0x5a, 0x1c));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xf8, 0xe1));
        palette.setColor(group, QPalette::ToolTipText, ink);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x8c, 0x80, 0x6c));
        palette.setColor(group, QPalette::Link, QColor(0x6b, 0x3a, 0x0b));
    }
    return palette;
}

// Shows the spell's picture scaled into the box, sharp at any device pixel ratio.
void showPicture(QLabel *pictureBox, const QString &spellname) {
    const qreal ratio = pictureBox->devicePixelRatioF();
    QPixmap picture = spellPicture(spellname).scaled(pictureBox->size() * ratio,
                                                     Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    pictureBox->setPixmap(picture);
    pictureBox->setAccessibleDescription(spellname);
}

QStringList itemsOf(std::span<const std::string> texts) {
    QStringList items;
    for (const std::string &text : texts)
        items << qtText(text);
    return items;
}

QStringList itemsOf(std::span<const std::string_view> texts) {
    QStringList items;
    for (const std::string_view text : texts)
        items << qtText(text);
    return items;
}

QString selectedItemText(const QComboBox *list) {
    return list->itemText(list->currentIndex());
}

} // namespace

Form1::Form1(const QLocale &locale, QWidget *parent)
    : QWidget(parent), calculator(conventionOf(locale)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Arvandel"));
    setWindowIcon(arvandelIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(0, 0, 8880, 5805).size());
    setFont(dialogFont());
    // The background picture is the window brush: the group boxes paint it too, aligned with
    // the window, so that they cover the strip's edge as solid parts of the window.
    QPalette palette = parchmentPalette();
    palette.setBrush(QPalette::Window, backgroundPicture());
    setPalette(palette);
    setAutoFillBackground(true);

    createControls();
    arrangeFocusOrder();
    Form_Load();
    cboDamageS->setFocus();
}

void Form1::createControls() {
    // Created back to front: the strip lies under the group boxes.
    Image1 = place<QLabel>(this, "Image1", twips(0, 0, 1185, 8250));
    Image1->setPixmap(stripPicture());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame2 = place<QGroupBox>(this, "Frame2", twips(1080, 0, 6855, 1935), tr("Heroe Stats"));
    Label3 = caption(Frame2, "Label3", tr("Level:"), twips(120, 360, 615, 255));
    txtLev = place<QLineEdit>(Frame2, "txtLev", twips(960, 360, 495, 285), QStringLiteral("1"));
    Label4 = caption(Frame2, "Label4", tr("Associated Magic Skill"), twips(1800, 360, 1695, 255));
    cboMSkill = makeList(Frame2, "cboMSkill", twips(3600, 360, 615, 315));
    Label5 = caption(Frame2, "Label5", tr("Sorcery Skill"), twips(4680, 360, 1095, 255));
    cboSSkill = makeList(Frame2, "cboSSkill", twips(5880, 360, 615, 315));
    Label6 = caption(Frame2, "Label6", tr("Artefact Bonus:"), twips(120, 840, 1335, 255));
    txtArtefact =
        place<QLineEdit>(Frame2, "txtArtefact", twips(1800, 840, 615, 285), QStringLiteral("0"));
    Label7 = caption(Frame2, "Label7", QStringLiteral("%"), twips(2520, 840, 255, 255));
    Label8 = caption(Frame2, "Label8", tr("Heroe Class  Bonus:"), twips(3600, 840, 1575, 255));
    txtHeroeClass =
        place<QLineEdit>(Frame2, "txtHeroeClass", twips(5520, 840, 615, 285), QStringLiteral("0"));
    Label9 = caption(Frame2, "Label9", QStringLiteral("%"), twips(6240, 840, 255, 255));
    Label10 = caption(Frame2, "Label10", tr("Grail Bonus:"), twips(120, 1440, 1335, 255));
    txtGrail =
        place<QLineEdit>(Frame2, "txtGrail", twips(1800, 1440, 615, 285), QStringLiteral("0"));
    Label11 = caption(Frame2, "Label11", QStringLiteral("%"), twips(2520, 1440, 255, 255));

    Frame1 = place<QGroupBox>(this, "Frame1", twips(1080, 1920, 6855, 1335),
                              qtText(ListTitle(SpellList::Damage)));
    picDD = makePictureBox(Frame1, "picDD", twips(120, 480, 495, 495), tr("Damage spell picture"));
    Label1 = caption(Frame1, "Label1", tr("Select Spell"), twips(840, 360, 1575, 255));
    cboDamageS = makeList(Frame1, "cboDamageS", twips(840, 720, 1575, 315));
    Label2 = caption(Frame1, "Label2", tr("Base Power:"), twips(2640, 360, 975, 255));
    lblDPow = place<FigureLabel>(Frame1, "lblDPow", twips(2640, 720, 975, 255));
    Command1 =
        makeComputeButton(Frame1, "Command1", twips(4080, 480, 855, 255), tr("Compute damage"));
    Label12 = caption(Frame1, "Label12", qtText(ResultCaption(SpellList::Damage)),
                      twips(5280, 360, 1335, 255));
    txtDamageResult = place<QLineEdit>(Frame1, "txtDamageResult", twips(5280, 720, 1335, 285));

    Frame3 = place<QGroupBox>(this, "Frame3", twips(1080, 3240, 6855, 1335),
                              qtText(ListTitle(SpellList::Other)));
    picSpell = makePictureBox(Frame3, "picSpell", twips(120, 360, 495, 495), tr("Spell picture"));
    Label16 = caption(Frame3, "Label16", tr("Select Spell"), twips(840, 240, 1575, 255));
    cboSpell = makeList(Frame3, "cboSpell", twips(840, 600, 1575, 315));
    Label15 = caption(Frame3, "Label15", tr("Base Power:"), twips(2640, 240, 975, 255));
    lblBase = place<FigureLabel>(Frame3, "lblBase", twips(2640, 600, 975, 255));
    cmdComputeSpellPower = makeComputeButton(Frame3, "cmdComputeSpellPower",
                                             twips(4080, 360, 855, 255), tr("Compute spell power"));
    Label13 = caption(Frame3, "Label13", tr("Direct Damage"), twips(5280, 240, 1335, 255));
    txtSpellResult = place<QLineEdit>(Frame3, "txtSpellResult", twips(5280, 600, 1335, 285));

    Frame4 = place<QGroupBox>(this, "Frame4", twips(1080, 4560, 6855, 1335),
                              qtText(ListTitle(SpellList::Summoning)));
    for (QGroupBox *frame : {Frame1, Frame2, Frame3, Frame4})
        frame->setAutoFillBackground(true);
    picSum =
        makePictureBox(Frame4, "picSum", twips(120, 480, 495, 495), tr("Summoning spell picture"));
    Label14 = caption(Frame4, "Label14", tr("Select Spell"), twips(840, 360, 1575, 255));
    cboSummon = makeList(Frame4, "cboSummon", twips(840, 720, 1575, 315));
    Label17 = caption(Frame4, "Label17", tr("Base Power:"), twips(2640, 360, 975, 255));
    lblSummon = place<FigureLabel>(Frame4, "lblSummon", twips(2640, 720, 975, 255));
    cmdComputeSummon = makeComputeButton(Frame4, "cmdComputeSummon", twips(4080, 480, 855, 255),
                                         tr("Compute creatures"));
    Label19 = caption(Frame4, "Label19", qtText(ResultCaption(SpellList::Summoning)),
                      twips(5280, 360, 1335, 255));
    txtSummonResult = place<QLineEdit>(Frame4, "txtSummonResult", twips(5280, 720, 1335, 285));

    Command2 = place<QPushButton>(this, "Command2", twips(8520, 0, 375, 375), QStringLiteral("?"));
    Command2->setFont(helpButtonFont());
    Command2->setAccessibleName(qtText(InformationTitle));

    groups = {{
        {cboDamageS, picDD, lblDPow, Label12, txtDamageResult},
        {cboSpell, picSpell, lblBase, Label13, txtSpellResult},
        {cboSummon, picSum, lblSummon, Label19, txtSummonResult},
    }};
    for (const SpellGroup &shown : groups)
        shown.spells->setEditText(QStringLiteral("Combo1"));

    // A caption names its field, or the figure under it, for screen readers.
    const std::array<std::pair<QLabel *, QWidget *>, 15> buddies{{
        {Label3, txtLev},
        {Label4, cboMSkill},
        {Label5, cboSSkill},
        {Label6, txtArtefact},
        {Label8, txtHeroeClass},
        {Label10, txtGrail},
        {Label1, cboDamageS},
        {Label2, lblDPow},
        {Label12, txtDamageResult},
        {Label16, cboSpell},
        {Label15, lblBase},
        {Label13, txtSpellResult},
        {Label14, cboSummon},
        {Label17, lblSummon},
        {Label19, txtSummonResult},
    }};
    for (const auto &[label, field] : buddies)
        label->setBuddy(field);

    connect(cboDamageS, &QComboBox::currentIndexChanged, this, &Form1::cboDamageS_Click);
    connect(cboSpell, &QComboBox::currentIndexChanged, this, &Form1::cboSpell_Click);
    connect(cboSummon, &QComboBox::currentIndexChanged, this, &Form1::cboSummon_Click);
    connect(cboMSkill, &QComboBox::currentIndexChanged, this, &Form1::cboMSkill_Click);
    connect(cboSSkill, &QComboBox::currentIndexChanged, this, &Form1::cboSSkill_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(cmdComputeSpellPower, &QPushButton::clicked, this, &Form1::cmdComputeSpellPower_Click);
    connect(cmdComputeSummon, &QPushButton::clicked, this, &Form1::cmdComputeSummon_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(txtLev, &QLineEdit::textChanged, this, &Form1::txtLev_Change);
    connect(txtArtefact, &QLineEdit::textChanged, this, &Form1::txtArtefact_Change);
    connect(txtHeroeClass, &QLineEdit::textChanged, this, &Form1::txtHeroeClass_Change);
    connect(txtGrail, &QLineEdit::textChanged, this, &Form1::txtGrail_Change);
}

void Form1::arrangeFocusOrder() {
    const std::array<QWidget *, 19> order{
        cboDamageS,     txtLev,   cboMSkill,       cboSSkill,       txtArtefact,
        txtHeroeClass,  txtGrail, txtDamageResult, Command1,        cmdComputeSpellPower,
        txtSpellResult, cboSpell, cboSummon,       txtSummonResult, cmdComputeSummon,
        picDD,          picSpell, picSum,          Command2};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- Start-up and spell selection ----

const Form1::SpellGroup &Form1::group(SpellList list) const {
    return groups[static_cast<std::size_t>(list)];
}

void Form1::Form_Load() {
    // The calculator starts as the window does: the lists show its selections, each group its
    // figures. Filling a list selects nothing by itself, so no handler runs here.
    const auto fill = [](QComboBox *list, const QStringList &items, const std::string &selected) {
        const QSignalBlocker quiet(list);
        list->addItems(items);
        list->setCurrentIndex(list->findText(qtText(selected)));
    };
    for (const SpellList list : spellLists)
        fill(group(list).spells, itemsOf(calculator.spells(list)),
             calculator.result(list).spellname);
    fill(cboMSkill, itemsOf(Calculator::skillLevels()), calculator.skill(HeroSkill::Magic));
    fill(cboSSkill, itemsOf(Calculator::skillLevels()), calculator.skill(HeroSkill::Sorcery));

    for (const SpellList list : spellLists) {
        showSpell(list);
        showResult(list);
    }
}

// The selected spell's base power, result caption and picture.
void Form1::showSpell(SpellList list) {
    const SpellGroup &shown = group(list);
    const SpellResult &figures = calculator.result(list);
    shown.basePower->setText(qtText(figures.basePower));
    shown.resultCaption->setText(qtText(figures.caption));
    showPicture(shown.picture, qtText(figures.spellname));
}

// A list's handler hands the calculator the selected item (never the edit text); an item it
// does not know changes nothing.
void Form1::chooseSpell(SpellList list) {
    if (!calculator.chooseSpell(list, utf8(selectedItemText(group(list).spells))))
        return;
    showSpell(list);
    showResult(list);
}

void Form1::cboDamageS_Click() {
    chooseSpell(SpellList::Damage);
}

void Form1::cboSpell_Click() {
    chooseSpell(SpellList::Other);
}

void Form1::cboSummon_Click() {
    chooseSpell(SpellList::Summoning);
}

// ---- Results: the calculator keeps each group's result up to date; the ">>" buttons, like
// every change, put it and how it came about into the group's box ----

void Form1::showResult(SpellList list) {
    const SpellResult &figures = calculator.result(list);
    QLineEdit *box = group(list).result;
    box->setText(qtText(figures.result));
    box->setToolTip(qtText(figures.explanation));
}

void Form1::Command1_Click() {
    showResult(SpellList::Damage);
}

void Form1::cmdComputeSpellPower_Click() {
    showResult(SpellList::Other);
}

void Form1::cmdComputeSummon_Click() {
    showResult(SpellList::Summoning);
}

// ---- Hero modifiers: a rejected text keeps the old value and recomputes nothing ----

void Form1::chooseSkill(HeroSkill skill, const QComboBox *box) {
    if (calculator.chooseSkill(skill, utf8(selectedItemText(box))))
        HeroStatChange();
}

void Form1::typeInto(HeroField field, const QLineEdit *box) {
    if (calculator.type(field, utf8(box->text())))
        HeroStatChange();
}

void Form1::cboMSkill_Click() {
    chooseSkill(HeroSkill::Magic, cboMSkill);
}

void Form1::cboSSkill_Click() {
    chooseSkill(HeroSkill::Sorcery, cboSSkill);
}

void Form1::txtLev_Change() {
    typeInto(HeroField::Level, txtLev);
}

void Form1::txtArtefact_Change() {
    typeInto(HeroField::Artefact, txtArtefact);
}

void Form1::txtHeroeClass_Change() {
    typeInto(HeroField::HeroClass, txtHeroeClass);
}

void Form1::txtGrail_Change() {
    typeInto(HeroField::Grail, txtGrail);
}

void Form1::HeroStatChange() {
    for (const SpellList list : spellLists)
        showResult(list);
}

// ---- Information ----

void Form1::Command2_Click() {
    QStringList paragraphs;
    for (const std::string &paragraph : InformationParagraphs(ARVANDEL_VERSION))
        paragraphs << qtText(paragraph);
    auto *box = new QMessageBox(QMessageBox::Warning, qtText(InformationTitle),
                                paragraphs.join(u'\n'), QMessageBox::Ok, this);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}
