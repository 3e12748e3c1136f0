// Drives one shown window with thousands of random key presses, pastes, list selections,
// button presses and focus moves, and after every single event compares what the window
// shows with what the core computes from the test's own record of the accepted inputs.
//
//   ARVANDEL_STRESS_SEED    unset: a fixed seed; "random": a fresh one; else the seed to replay
//   ARVANDEL_STRESS_EVENTS  how many events to send (a keystroke of a typed word is one event)
//   ARVANDEL_STRESS_TRACE   set: log every event as it is sent

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"
#include "calculation/strength.h"
#include "catalogue/spell_catalogue.h"
#include "tests/window_test_helpers.h"
#include "window/main_window.h"
#include "window/qt_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <array>
#include <memory>
#include <optional>

using namespace arvandel;

namespace {

// Used when ARVANDEL_STRESS_SEED is unset or blank, so a plain run sends the same events every
// time.
constexpr quint32 defaultSeed = 20260613;
// Used when ARVANDEL_STRESS_EVENTS is unset, unreadable, zero or negative.
constexpr int defaultEvents = 5000;
// Only this many of the latest event descriptions are kept for the failure report.
constexpr qsizetype recentEventsKept = 20;

// The seed asked for in the environment; std::nullopt for a text that is no seed.
std::optional<quint32> seedFromEnvironment() {
    // Trimmed, so a value of only whitespace counts as unset.
    const QString asked = qEnvironmentVariable("ARVANDEL_STRESS_SEED").trimmed();
    if (asked.isEmpty())
        return defaultSeed;
    if (asked.compare(QLatin1String("random"), Qt::CaseInsensitive) == 0)
        return QRandomGenerator::system()->generate();
    bool ok = false;
    // A text that toUInt cannot read yields std::nullopt, and initTestCase then fails the run.
    const quint32 seed = asked.toUInt(&ok);
    return ok ? std::optional<quint32>(seed) : std::nullopt;
}

// The window reads and writes numbers under the default locale; so does the record.
const NumberConvention &numbers() {
    // Built once, on the first call, from the default locale. The window and the record therefore
    // read and format numbers the same way.
    static const NumberConvention convention = conventionOf(QLocale());
    return convention;
}

int eventsFromEnvironment() {
    bool ok = false;
    // ok stays false when the variable is unset or holds no integer.
    const int events = qEnvironmentVariableIntValue("ARVANDEL_STRESS_EVENTS", &ok);
    return ok && events > 0 ? events : defaultEvents;
}

// A text as it can be read in a log line: control and non-ASCII characters escaped, long
// texts cut in the middle.
QString readable(const QString &text) {
    QString shown;
    const auto append = [&shown](QStringView part) {
        for (const QChar c : part) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                shown += c;
            else
                shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    };
    // Texts up to 48 units are shown whole. A 5000-unit paste shows its first 24 units, an
    // ellipsis, its last 16 units and " (5000 chars)".
    if (text.size() <= 48) {
        append(text);
    } else {
        append(QStringView(text).left(24));
        shown += QStringLiteral("…");
        append(QStringView(text).right(16));
        shown += QStringLiteral(" (%1 chars)").arg(text.size());
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The control a user would name: an editable list's line edit counts as the list.
QString controlName(const QWidget *widget) {
    if (widget == nullptr)
        return QStringLiteral("(nothing)");
    // A key sent to an editable combo box's line edit is logged under the combo box's name.
    if (qobject_cast<const QComboBox *>(widget->parentWidget()) != nullptr)
        return widget->parentWidget()->objectName();
    // Unnamed widgets are logged by class name.
    if (widget->objectName().isEmpty())
        return QString::fromLatin1(widget->metaObject()->className());
    return widget->objectName();
}

// Finds the catalogue row whose displayed name equals the list's text. It returns nullptr when
// none matches, and mismatch reports that as a spell outside the category.
const SpellRow *catalogueEntry(const QString &name) {
    for (const SpellRow &row : spellTable()) {
        if (name == qtText(row.Spellname))
            return &row;
    }
    return nullptr;
}

// The first spell of a category is the record's starting spell for a group. The check before the
// first event confirms that the window starts on it.
const SpellRow *firstOfCategory(std::string_view category) {
    for (const SpellRow &row : spellTable()) {
        if (row.SpellType == category)
            return &row;
    }
    return nullptr;
}

// What a single event was, as far as the record needs to know.
struct Event {
    QString description;
    // Stays nullptr for clicks and popup actions. updateRecord uses it to tell a typed result box
    // from other changes, and to spot a re-edited modifier field whose text did not change.
    QWidget *editedWidget = nullptr; // the focused control a key or paste went to
    // When false, mismatch requires that no list changed its current index.
    bool mayChooseListItem = false;  // list navigation keys and popup actions
};

// One spell list with its base-power label, picture, ">>" button and result box.
struct SpellGroupNames {
    const char *list;
    const char *base;
    const char *picture;
    const char *button;
    const char *result;
    std::string_view category;
};

// The order matters: groups[0] is the direct-damage group, whose spell sets the holy-word flag in
// expectedResult, and groups[1] is the group whose spell decides the lives caption.
constexpr std::array<SpellGroupNames, 3> spellGroupNames{{
    {"cboDamageS", "lblDPow", "picDD", "Command1", "txtDamageResult", SpellCategory::DirectDamage},
    {"cboSpell", "lblBase", "picSpell", "cmdComputeSpellPower", "txtSpellResult",
     SpellCategory::Other},
    {"cboSummon", "lblSummon", "picSum", "cmdComputeSummon", "txtSummonResult",
     SpellCategory::Summoning},
}};

// In this order the record keeps level, artefact, hero class and grail.
constexpr std::array<const char *, 4> modifierFieldNames{"txtLev", "txtArtefact", "txtHeroeClass",
                                                         "txtGrail"};
// In the same order as the record's skill terms: magic skill first, then sorcery.
constexpr std::array<const char *, 2> skillListNames{"cboMSkill", "cboSSkill"};

// One spell group: its controls, found once when the window is shown, and the record of what it
// should display.
struct SpellGroup {
    std::string_view category;
    QComboBox *list = nullptr;
    QLabel *base = nullptr;
    QLabel *picture = nullptr;
    QPushButton *button = nullptr;
    QLineEdit *result = nullptr;
    // Collects clicked signals however the button was pressed, by mouse or by Space. updateRecord
    // drains it after each event.
    std::unique_ptr<QSignalSpy> pressed;

    // The record for this group.
    int shownIndex = 0;
    // nullptr when the list's current text names no catalogue spell.
    const SpellRow *spell = nullptr;
    // Text the user typed into the result box since the group was last computed.
    std::optional<QString> userResult;
};

// The field's text after the previous event. A change means the program read it again.
struct ModifierField {
    QLineEdit *field = nullptr;
    QString lastText;
};

// The index after the previous event. A change counts as a selection.
struct SkillList {
    QComboBox *list = nullptr;
    int lastIndex = 0;
};

} // namespace

// The handler that was installed before this test's own. The capture-free filter lambda can reach
// it only through a global.
QtMessageHandler forwardMessage = nullptr;

// Keeps a record of the inputs the program should have accepted. It sends one random event at a
// time, updates the record, and compares the whole window with it. The first difference stops the
// run and is reported with its seed.
class TestStress : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;
    // Seeded once in initTestCase, so the whole event sequence follows from the seed.
    QRandomGenerator rng;
    quint32 seed = 0;
    // Counts each keystroke of a typed word as its own event. The replay count in the failure
    // report is taken from this.
    qint64 eventNumber = 0;
    QStringList recentEvents;
    // Holds the first mismatch only. The loops stop as soon as it is set.
    QString failure;
    // Read when the object is constructed, so the variable must be set before the test starts.
    bool trace = qEnvironmentVariableIsSet("ARVANDEL_STRESS_TRACE");

    std::array<SpellGroup, 3> groups;
    std::array<ModifierField, 4> modifierFields;
    std::array<SkillList, 2> skillLists;
    QList<QLineEdit *> editableFields; // where the user can type: modifiers and results
    // The three spell lists followed by the two skill lists, in the order listSizes uses.
    QList<QComboBox *> lists;
    // Targets of the last branch in nextEvents.
    QList<QWidget *> harmless; // clicking these does nothing
    // Every QLabel in the form, scanned after each event for a non-finite word.
    QList<QLabel *> labels;
    // The caption above the other-spells result, which reads lives or hit points.
    QLabel *livesCaption = nullptr;
    // Five entries, for the three spell lists and the two skill lists, in the order of lists.
    std::array<int, 5> listSizes{};

    // The accepted inputs: level and the five bonus terms.
    HeroModifiers hero;

    // What the run got to exercise, for the closing line of the log.
    struct Coverage {
        int acceptedModifiers = 0;
        int rejectedModifiers = 0;
        int listSelections = 0;
        // Button presses seen by the spies, whether made by mouse or by Space.
        int computations = 0;
        int typedResults = 0;
    } coverage;

    template <typename Widget> Widget *find(const char *name) const {
        return findControl<Widget>(*form, name);
    }

    // A uniform pick. Every list it is given here is filled before the first event.
    template <typename T> const T &pick(const QList<T> &choices) {
        return choices[rng.bounded(static_cast<int>(choices.size()))];
    }
    // bounded(100) yields 0 to 99, so chance(65) is true for 65 of the 100 values.
    bool chance(int percent) { return rng.bounded(100) < percent; }

    // ---- The record: the window as it starts, then whatever each event made of it ----

    void startRecord() {
        // Level 1 with all bonus terms at their defaults is taken as the window's starting state.
        // The first mismatch check confirms this.
        hero = HeroModifiers{};
        hero.Level = 1;
        for (SpellGroup &group : groups) {
            group.shownIndex = 0;
            group.spell = firstOfCategory(group.category);
            group.userResult.reset();
            // Drops any clicks the spies caught before the record began.
            group.pressed->clear();
        }
        // Whatever text the fields hold at the start counts as already read, so nothing is re-read
        // on the first event.
        for (ModifierField &modifier : modifierFields)
            modifier.lastText = modifier.field->text();
        for (SkillList &skill : skillLists)
            skill.lastIndex = 0;
    }

    // Applies the event's effect to the record the way the program is meant to: a modifier
    // text is read on every change and, if its rule accepts it, replaces the value and
    // recomputes all three results; a chosen spell recomputes its own group; a ">>" button
    // recomputes its group; typing into a result box changes only that box.
    void updateRecord(const Event &event) {
        // Set when any accepted modifier text or any readable skill selection changed a value.
        // Every group is then recomputed.
        bool allComputed = false;
        // Typing over a field's text with the same text is an edit too, and the program may
        // read the unchanged text again; that changes no value but recomputes all results.
        bool mayHaveComputedAll = false;
        // Slot 0 stays null because the level is an integer and is handled on its own. Slots 1 to
        // 3 follow modifierFieldNames.
        const std::array<double *, 4> terms{nullptr, &hero.ArtefactBonus, &hero.HeroClassBonus,
                                            &hero.GrailBonus};
        for (std::size_t i = 0; i < modifierFields.size(); ++i) {
            ModifierField &modifier = modifierFields[i];
            const QString text = modifier.field->text();
            // For example, Ctrl+A followed by retyping the same digit leaves the text unchanged.
            if (text == modifier.lastText) {
                if (event.editedWidget == modifier.field)
                    mayHaveComputedAll = i == 0 ? AcceptedLevel(utf8(text), numbers()).has_value()
                                                : PercentBonus(utf8(text), numbers()).has_value();
                continue;
            }
            // A rejected text is still remembered, so it is not counted again on the next event.
            modifier.lastText = text;
            bool accepted = false;
            if (i == 0) {
                if (const std::optional<std::int16_t> level =
                        AcceptedLevel(utf8(text), numbers())) {
                    hero.Level = *level;
                    accepted = true;
                }
            } else if (const std::optional<double> term = PercentBonus(utf8(text), numbers())) {
                *terms[i] = *term;
                accepted = true;
            }
            allComputed = allComputed || accepted;
            // Each changed text is counted once, as accepted or rejected.
            ++(accepted ? coverage.acceptedModifiers : coverage.rejectedModifiers);
        }
        const std::array<double *, 2> skillTerms{&hero.MagicSkillBonus, &hero.SorceryBonus};
        for (std::size_t i = 0; i < skillLists.size(); ++i) {
            SkillList &skill = skillLists[i];
            const int index = skill.list->currentIndex();
            if (index == skill.lastIndex)
                continue;
            skill.lastIndex = index;
            ++coverage.listSelections;
            // If SkillBonus rejects an item text, the index is still remembered, but the term and
            // the results stay as they were.
            if (const std::optional<double> term =
                    SkillBonus(utf8(skill.list->itemText(index)), numbers())) {
                *skillTerms[i] = *term;
                allComputed = true;
            }
        }
        for (SpellGroup &group : groups) {
            bool computed = allComputed;
            const int index = group.list->currentIndex();
            // A new spell recomputes only its own group. The spell is looked up by the text the
            // list now shows.
            if (index != group.shownIndex) {
                group.shownIndex = index;
                group.spell = catalogueEntry(group.list->itemText(index));
                computed = true;
                ++coverage.listSelections;
            }
            // A press of this group's button recomputes the group, even when nothing else changed.
            if (!group.pressed->isEmpty()) {
                group.pressed->clear();
                computed = true;
                ++coverage.computations;
            }
            // The record cannot tell whether an unchanged re-edit recomputed. So a typed result
            // that now equals the computed text is taken as replaced by the computation.
            if (computed || (mayHaveComputedAll && group.userResult &&
                             group.result->text() == expectedResult(group))) {
                group.userResult.reset();
            } else if (event.editedWidget == group.result) {
                const QString typed = group.result->text();
                // Compares against the previously typed text, or the computed text if there is
                // none. For example, typing "5" after a shown "22" gives "225", which becomes the
                // typed result.
                if (typed != group.userResult.value_or(expectedResult(group))) {
                    group.userResult = typed;
                    ++coverage.typedResults;
                }
            }
        }
    }

    [[nodiscard]] QString expectedResult(const SpellGroup &group) const {
        // The holy-word flag comes from the direct-damage group's spell, whichever group is being
        // computed.
        HeroModifiers caster = hero;
        caster.IsHolyWord = groups[0].spell != nullptr && groups[0].spell->Spellname == "Holy Word";
        // A base of 0 when no spell is known. mismatch reports a null spell before it ever
        // compares the result.
        const double base = group.spell != nullptr ? group.spell->BasePower : 0.0;
        if (group.category == SpellCategory::DirectDamage)
            return qtText(FormatNumber(DirectDamage(base, caster), numbers()));
        if (group.category == SpellCategory::Other)
            return qtText(FormatNumber(SpellPower(base, caster), numbers()));
        // The summoning group, the only category left.
        return qtText(CreatureCountText(base, caster, numbers()));
    }

    // ---- What must hold after every event ----

    // A number the window writes: an optional minus, digits, and a fraction after the
    // locale's separator; no exponent, no grouping, nothing else.
    static bool isPlainNumber(const QString &text) {
        // Built once from the default locale. Its signs are escaped because a point is a regex
        // metacharacter. Under the English convention "-12.5" matches, but "1,000" and "1e2" do
        // not.
        static const QRegularExpression shape(
            QStringLiteral("^%1?[0-9]+(%2[0-9]+)?$")
                .arg(QRegularExpression::escape(QLocale().negativeSign()),
                     QRegularExpression::escape(QLocale().decimalPoint())));
        return shape.match(text).hasMatch();
    }

    static bool showsNonFinite(const QString &text) {
        // Matches only whole words, so "info" does not count as "inf".
        static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        return word.match(text).hasMatch();
    }

    // Empty when the window agrees with the record, else what differs.
    [[nodiscard]] QString mismatch(const Event &event) const {
        // Any modal window counts as a failure, whatever opened it.
        if (QWidget *modal = QApplication::activeModalWidget())
            return QStringLiteral("a modal window opened: %1").arg(controlName(modal));
        // The lists' item counts must stay at the values taken when the window was shown.
        for (qsizetype i = 0; i < lists.size(); ++i) {
            if (lists[i]->count() != listSizes[static_cast<std::size_t>(i)])
                return QStringLiteral("%1 has %2 items instead of %3")
                    .arg(lists[i]->objectName())
                    .arg(lists[i]->count())
                    .arg(listSizes[static_cast<std::size_t>(i)]);
        }
        // Only navigation keys and popup actions may change a list's index. A change after any
        // other event has no selection behind it.
        if (!event.mayChooseListItem) {
            for (const SpellGroup &group : groups) {
                if (group.list->currentIndex() != group.shownIndex)
                    return QStringLiteral("%1 changed its spell without a selection")
                        .arg(group.list->objectName());
            }
            for (const SkillList &skill : skillLists) {
                if (skill.list->currentIndex() != skill.lastIndex)
                    return QStringLiteral("%1 changed its level without a selection")
                        .arg(skill.list->objectName());
            }
        }
        for (const SpellGroup &group : groups) {
            // A list text that names no catalogue spell, or a spell of another category, ends the
            // check here. This also guarantees a non-null spell from here on.
            if (group.spell == nullptr || group.spell->SpellType != group.category)
                return QStringLiteral("%1 shows %2, which is no spell of its category")
                    .arg(group.list->objectName(), readable(group.list->currentText()));
            const QString name = qtText(group.spell->Spellname);
            const QString base = qtText(FormatNumber(group.spell->BasePower, numbers()));
            if (group.base->text() != base)
                return QStringLiteral("%1 shows %2 instead of %3 for %4")
                    .arg(group.base->objectName(), readable(group.base->text()), readable(base),
                         name);
            // The picture is identified by its accessible description, which must equal the spell
            // name.
            if (group.picture->accessibleDescription() != name)
                return QStringLiteral("%1 shows the picture of %2 instead of %3")
                    .arg(group.picture->objectName(), group.picture->accessibleDescription(), name);
            const QString shown = group.result->text();
            // A typed result must survive every event until its group is recomputed. It is exempt
            // from the number-shape check below.
            if (group.userResult) {
                if (shown != *group.userResult)
                    return QStringLiteral("%1 shows %2; it should still hold the typed %3")
                        .arg(group.result->objectName(), readable(shown),
                             readable(*group.userResult));
                continue;
            }
            const QString expected = expectedResult(group);
            if (shown != expected)
                return QStringLiteral("%1 shows %2 instead of %3 (%4, level %5, bonus terms "
                                      "%6 %7 %8, skills %9 %10)")
                    .arg(group.result->objectName(), readable(shown), readable(expected), name)
                    .arg(hero.Level)
                    .arg(hero.ArtefactBonus)
                    .arg(hero.HeroClassBonus)
                    .arg(hero.GrailBonus)
                    .arg(hero.MagicSkillBonus)
                    .arg(hero.SorceryBonus);
            // The shape is checked only for computed results, after they have equalled the
            // expected text.
            if (!isPlainNumber(shown) || !isPlainNumber(group.base->text()))
                return QStringLiteral("%1 or %2 is no plain number: %3, %4")
                    .arg(group.base->objectName(), group.result->objectName(),
                         readable(group.base->text()), readable(shown));
            // The tooltip holds the result's explanation, which must not contain nan or inf
            // either.
            if (showsNonFinite(group.result->toolTip()))
                return QStringLiteral("%1 explains a non-finite figure: %2")
                    .arg(group.result->objectName(), readable(group.result->toolTip()));
        }
        // Every group passed the null check above, so groups[1].spell is set here.
        const std::string_view otherName = groups[1].spell->Spellname;
        const bool countsLives = otherName == "Guardian Angel" || otherName == "Hand of Death";
        const QString caption =
            countsLives ? QStringLiteral("Nr. of Lives:") : QStringLiteral("Hitpoints:");
        if (livesCaption->text() != caption)
            return QStringLiteral("%1 reads %2 for %3")
                .arg(livesCaption->objectName(), readable(livesCaption->text()), qtText(otherName));
        // A non-finite word in any label of the form is a failure.
        for (const QLabel *label : labels) {
            if (showsNonFinite(label->text()))
                return QStringLiteral("%1 shows %2")
                    .arg(label->objectName(), readable(label->text()));
        }
        return {};
    }

    // ---- Sending events ----

    [[nodiscard]] QWidget *focused() const {
        // While a list popup is open, keys belong to the popup, so its focus widget comes first.
        // With no focus anywhere, keys go to the form itself.
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        QWidget *focus = QApplication::focusWidget();
        return focus != nullptr ? focus : form.get();
    }

    // Keys never reach the about button: Space would open its modal message.
    QWidget *keyTarget() {
        // Focus on the about button is moved on with one Tab before the key is sent.
        QWidget *target = focused();
        if (target == find<QPushButton>("Command2")) {
            QTest::keyClick(target, Qt::Key_Tab);
            target = focused();
        }
        return target;
    }

    // Letters map to the uppercase key code whatever their case, because the case travels in the
    // event's text. Any other character gets Key_unknown but still carries its text.
    static Qt::Key keyFor(QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return Qt::Key(Qt::Key_0 + (u - u'0'));
        if (u >= u'a' && u <= u'z')
            return Qt::Key(Qt::Key_A + (u - u'a'));
        if (u >= u'A' && u <= u'Z')
            return Qt::Key(Qt::Key_A + (u - u'A'));
        switch (u) {
        case u'.':
            return Qt::Key_Period;
        case u',':
            return Qt::Key_Comma;
        case u'-':
            return Qt::Key_Minus;
        case u'+':
            return Qt::Key_Plus;
        case u' ':
            return Qt::Key_Space;
        default:
            return Qt::Key_unknown;
        }
    }

    // One key press that produces `text` (one character, or a surrogate pair).
    Event typeCharacter(const QString &text) {
        QWidget *target = keyTarget();
        // A surrogate pair has size 2, so it is sent as Key_unknown with both units as text.
        const Qt::Key key = text.size() == 1 ? keyFor(text[0]) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
        // The target becomes editedWidget, so a result box typed into is recorded as the user's
        // text.
        return {QStringLiteral("type %1 into %2").arg(readable(text), controlName(target)), target};
    }

    Event pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *name,
                   bool choosesListItem) {
        QWidget *target = keyTarget();
        QTest::keyClick(target, key, modifiers);
        return {QStringLiteral("press %1 in %2").arg(QLatin1String(name), controlName(target)),
                target, choosesListItem};
    }

    Event paste(const QString &text) {
        // The clipboard is set first, and Ctrl+V then pastes into whatever keyTarget chose.
        QApplication::clipboard()->setText(text);
        QWidget *target = keyTarget();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return {QStringLiteral("paste %1 into %2").arg(readable(text), controlName(target)),
                target};
    }

    // No editedWidget is set. The group's spy records the press.
    static Event clickButton(QPushButton *button) {
        QTest::mouseClick(button, Qt::LeftButton);
        return {QStringLiteral("click %1").arg(button->objectName())};
    }

    // A click (or double click) somewhere in a field's text, which also moves the focus.
    Event clickInto(QWidget *field, bool twice) {
        // For a combo box the click goes to its line edit, where the text is.
        QWidget *surface = field;
        if (auto *list = qobject_cast<QComboBox *>(field))
            surface = list->lineEdit();
        // x falls between 1 and width - 2, at half height. qMax keeps the bound at least 1 for
        // very narrow widgets.
        const QPoint at(1 + rng.bounded(qMax(1, surface->width() - 2)), surface->height() / 2);
        if (twice)
            QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        return {QStringLiteral("%1 %2 at x=%3")
                    .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                         controlName(surface))
                    .arg(at.x())};
    }

    // Asks the style for the arrow rectangle of an editable combo box and clicks its centre, as a
    // user opening the list would.
    static Event openPopupWithMouse(QComboBox *list) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxArrow, list);
        QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
        return {QStringLiteral("click the arrow of %1").arg(list->objectName())};
    }

    // A list counts as open while its popup view is visible.
    [[nodiscard]] QComboBox *listWithOpenPopup() const {
        for (QComboBox *list : lists) {
            if (list->view()->isVisible())
                return list;
        }
        return nullptr;
    }

    // Something a user does while a list's popup is open.
    Event popupAction(QComboBox *list) {
        QAbstractItemView *view = list->view();
        const int choice = rng.bounded(100);
        if (choice < 35) {
            // The row lies within the count, which mismatch keeps unchanged.
            const int row = rng.bounded(list->count());
            const QModelIndex item = list->model()->index(row, 0);
            view->scrollTo(item);
            // The pointer travels to the item first: a popup just opened by a mouse press
            // ignores a release close to where that press was.
            const QPoint centre = view->visualRect(item).center();
            QTest::mouseMove(view->viewport(), centre);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            return {QStringLiteral("click item %1 %2 in the %3 popup")
                        .arg(row)
                        .arg(readable(list->itemText(row)), list->objectName()),
                    nullptr, true};
        }
        struct PopupKey {
            Qt::Key key;
            const char *name;
        };
        static const std::array<PopupKey, 9> keys{{{Qt::Key_Down, "Down"},
                                                   {Qt::Key_Up, "Up"},
                                                   {Qt::Key_PageDown, "PageDown"},
                                                   {Qt::Key_PageUp, "PageUp"},
                                                   {Qt::Key_Home, "Home"},
                                                   {Qt::Key_End, "End"},
                                                   {Qt::Key_Return, "Return"},
                                                   {Qt::Key_Enter, "Enter"},
                                                   {Qt::Key_Escape, "Escape"}}};
        const PopupKey &key = keys[rng.bounded(static_cast<int>(keys.size()))];
        // Sent to the view itself, where an open popup takes its keys.
        QTest::keyClick(view, key.key);
        return {QStringLiteral("press %1 in the %2 popup")
                    .arg(QLatin1String(key.name), list->objectName()),
                nullptr, true};
    }

    // ---- Texts a user might type or paste ----

    QString randomCharacter() {
        static const QStringList unusual{
            QStringLiteral("."),      QStringLiteral(","),      QStringLiteral("-"),
            QStringLiteral("+"),      QStringLiteral("e"),      QStringLiteral("E"),
            QStringLiteral(" "),      QStringLiteral("x"),      QStringLiteral("a"),
            QString(QChar(u'\0')),    QStringLiteral("\u00a0"), QStringLiteral("\u2212"),
            QStringLiteral("\u0665"), QStringLiteral("\u066b"), QStringLiteral("\u06f3"),
            QStringLiteral("\uff15"), QStringLiteral("\u2009"), QStringLiteral("\U0001F525"),
            QStringLiteral("\t"),     QStringLiteral("'")};
        // 65 % of the time a single ASCII digit, otherwise one of the listed characters.
        if (chance(65))
            return {QChar(u'0' + rng.bounded(10))};
        return pick(unusual);
    }

    QString digits(int count) {
        QString text;
        text.reserve(count);
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + rng.bounded(10));
        return text;
    }

    // A short number as a user would type it, sometimes a little off.
    QString numberLikeText() {
        // The locale's separator 80 % of the time. Otherwise the other one of point and comma, to
        // test text written under the other convention.
        const QString separator = chance(80) ? QLocale().decimalPoint()
                                  : QLocale().decimalPoint() == QLatin1String(".")
                                      ? QStringLiteral(",")
                                      : QStringLiteral(".");
        QString text;
        if (chance(10))
            text += pick(
                QStringList{QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("\u2212")});
        // 70 % of the time a value from 0 to 109, near the accepted ranges. Otherwise up to 99999.
        text += QString::number(rng.bounded(chance(70) ? 110 : 100000));
        if (chance(35))
            text += separator + digits(1 + rng.bounded(4));
        // An exponent appears in 5 % of texts and is at most 4.
        if (chance(5))
            text += QStringLiteral("e") + QString::number(rng.bounded(5));
        return text;
    }

    QString pasteText() {
        const QString point = QLocale().decimalPoint();
        // Nine cases, equally likely. Cases 6 to 8 fall through to numberLikeText, so a third of
        // pastes are ordinary numbers.
        switch (rng.bounded(9)) {
        case 0: // a number with hundreds of digits
            return QString::number(1 + rng.bounded(9)) + digits(100 + rng.bounded(400));
        case 1: // a tiny number with hundreds of fraction digits
            return QStringLiteral("0") + point + QString(200 + rng.bounded(300), u'0') +
                   digits(1 + rng.bounded(20));
        case 2: // just below a limit, beyond what a double can tell apart
            // With twenty or more nines, "70" and "100" parse to 71.0 and 101.0, the very values
            // their rules reject.
            return pick(QStringList{QStringLiteral("70"), QStringLiteral("100"),
                                    QStringLiteral("0")}) +
                   point + QString(20 + rng.bounded(300), u'9');
        case 3: { // thousands of random characters
            QString text;
            const int length = 1000 + rng.bounded(4000);
            while (text.size() < length)
                text += randomCharacter();
            return text;
        }
        case 4:
            // Between 2000 and 4999 nines, with no separator.
            return {2000 + rng.bounded(3000), u'9'};
        case 5:
            // Fixed odd texts, among them the empty string.
            return pick(QStringList{
                QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf"),
                QStringLiteral("1e2"), QStringLiteral("1,000"), QStringLiteral("1.000"),
                QStringLiteral(" 12"), QStringLiteral("12 "), QStringLiteral("5") + point,
                point + QStringLiteral("5"), QStringLiteral("0x10"), QStringLiteral("50\n60"),
                QStringLiteral("\u0661\u0662"), QStringLiteral("1\u00a0000"), QString()});
        default:
            return numberLikeText();
        }
    }

    // ---- Choosing the next event ----

    struct NamedKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };

    // Backspace and Ctrl+A appear twice, so each comes up twice as often as the other keys.
    Event editingKey() {
        static const std::array<NamedKey, 17> keys{{
            {Qt::Key_Backspace, {}, "Backspace"},
            {Qt::Key_Backspace, {}, "Backspace"},
            {Qt::Key_Delete, {}, "Delete"},
            {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"},
            {Qt::Key_Left, {}, "Left"},
            {Qt::Key_Right, {}, "Right"},
            {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
            {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
            {Qt::Key_Return, {}, "Return"},
            {Qt::Key_Enter, {}, "Enter"},
        }};
        const NamedKey &key = keys[rng.bounded(static_cast<int>(keys.size()))];
        // Passed as not choosing a list item, so none of these keys may change a list's index.
        return pressKey(key.key, key.modifiers, key.name, false);
    }

    // Down and Up appear twice. Passed as choosing a list item, since these keys change the
    // current item of a focused combo box.
    Event listKey() {
        static const std::array<NamedKey, 8> keys{{
            {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Up, {}, "Up"},
            {Qt::Key_Up, {}, "Up"},
            {Qt::Key_PageDown, {}, "PageDown"},
            {Qt::Key_PageUp, {}, "PageUp"},
            {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"},
        }};
        const NamedKey &key = keys[rng.bounded(static_cast<int>(keys.size()))];
        return pressKey(key.key, key.modifiers, key.name, true);
    }

    // Mostly the modifier fields, where the inputs are read keystroke by keystroke.
    QWidget *randomField() {
        const int choice = rng.bounded(100);
        if (choice < 35)
            return pick(lists);
        if (choice < 85)
            return modifierFields[rng.bounded(static_cast<int>(modifierFields.size()))].field;
        return groups[rng.bounded(static_cast<int>(groups.size()))].result;
    }

    // Sends one event, or the keystrokes of a typed word one after the other; each is
    // checked on its own.
    void nextEvents() {
        // While a popup is open, every event goes to it until it closes.
        if (QComboBox *list = listWithOpenPopup()) {
            step(popupAction(list));
            return;
        }
        const int choice = rng.bounded(100);
        // Thresholds on one 0–99 draw: 20 % a single character, 10 % a typed word, 7 % a paste, 13
        // % editing keys, 11 % list keys, 13 % clicks, 6 % Tab, 7 % buttons, 2 % Space, 8 % list
        // opening, 3 % harmless clicks.
        if (choice < 20) {
            step(typeCharacter(randomCharacter()));
        } else if (choice < 30) {
            if (chance(50))
                step(pressKey(Qt::Key_A, Qt::ControlModifier, "Ctrl+A", false));
            const QString word = numberLikeText();
            // Typing stops at the first failing keystroke, so the report ends on that keystroke.
            for (qsizetype i = 0; i < word.size() && failure.isEmpty(); ++i)
                step(typeCharacter(word.mid(i, 1)));
        } else if (choice < 37) {
            step(paste(pasteText()));
        } else if (choice < 50) {
            step(editingKey());
        } else if (choice < 61) {
            step(listKey());
        } else if (choice < 74) {
            // 15 % of these clicks are double clicks.
            step(clickInto(randomField(), chance(15)));
        } else if (choice < 80) {
            step(chance(50) ? pressKey(Qt::Key_Tab, {}, "Tab", false)
                            : pressKey(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", false));
        } else if (choice < 87) {
            step(clickButton(groups[rng.bounded(static_cast<int>(groups.size()))].button));
        } else if (choice < 89) {
            // Space presses whichever compute button has focus. keyTarget has already moved focus
            // off the about button.
            step(pressKey(Qt::Key_Space, {}, "Space", false));
        } else if (choice < 97) {
            QComboBox *list = pick(lists);
            if (chance(50)) {
                step(openPopupWithMouse(list));
            } else {
                step(clickInto(list, false));
                // The second event is sent only if the click itself caused no failure. Both keys
                // open the focused list's popup.
                if (failure.isEmpty())
                    step(chance(50) ? pressKey(Qt::Key_F4, {}, "F4", true)
                                    : pressKey(Qt::Key_Down, Qt::AltModifier, "Alt+Down", true));
            }
        } else {
            QWidget *spot = pick(harmless);
            QTest::mouseClick(spot, Qt::LeftButton, {}, spot->rect().center());
            // A click with no target changes nothing in the record.
            step({QStringLiteral("click %1").arg(spot->objectName())});
        }
    }

    // The record is updated before the comparison, because mismatch reads it. Only the first
    // failure is kept.
    void step(const Event &event) {
        ++eventNumber;
        recentEvents << QStringLiteral("#%1 %2").arg(eventNumber).arg(event.description);
        if (trace)
            qInfo().noquote() << recentEvents.last();
        // Trimmed after logging, so the list never holds more than recentEventsKept entries.
        if (recentEvents.size() > recentEventsKept)
            recentEvents.removeFirst();
        updateRecord(event);
        const QString differs = mismatch(event);
        if (!differs.isEmpty() && failure.isEmpty())
            failure = differs;
    }

    void reportFailure() const {
        // The replay count is this run's event number, so a replay stops right at the failing
        // event.
        qWarning().noquote() << "Stress run failed after" << eventNumber << "events with seed"
                             << seed << "(replay with ARVANDEL_STRESS_SEED=" + QString::number(seed)
                             << "ARVANDEL_STRESS_EVENTS=" + QString::number(eventNumber) + ")";
        qWarning().noquote() << "The last events:";
        for (const QString &line : recentEvents)
            qWarning().noquote() << "  " + line;
        QStringList fields;
        // Shows the modifier fields' texts at the time of failure, named in the record's order.
        for (std::size_t i = 0; i < modifierFields.size(); ++i)
            fields << QStringLiteral("%1 %2").arg(QLatin1String(modifierFieldNames[i]),
                                                  readable(modifierFields[i].field->text()));
        qWarning().noquote() << "Now showing:" << fields.join(QStringLiteral(", "));
    }

private slots: // NOLINT(readability-redundant-access-specifiers): moc needs both
    void initTestCase() {
        // The offscreen platform cannot raise a popup or grab the keyboard for it, and says
        // so every time a list opens; the popups work all the same.
        forwardMessage = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                // Only the offscreen platform's repeated popup notice is dropped. Every other
                // message reaches the saved handler.
                if (message.startsWith(QLatin1String("This plugin does not support")))
                    return;
                forwardMessage(type, context, message);
            });
        const std::optional<quint32> asked = seedFromEnvironment();
        // QFAIL returns from this function, so the seed is never used unset.
        if (!asked)
            QFAIL("ARVANDEL_STRESS_SEED must be a number or \"random\"");
        seed = *asked;
        // Seeded before any event is chosen, so a given seed always replays the same sequence.
        rng.seed(seed);
        qInfo().noquote() << "Stress seed" << seed << "- events" << eventsFromEnvironment()
                          << "- decimal separator" << QLocale().decimalPoint();
    }

    void randomEventsKeepTheWindowInStepWithTheInputs() {
        form = std::make_unique<Form1>();
        form->show();
        form->activateWindow();
        // The window must be active before events are sent, so that focus and key events reach its
        // controls.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        for (std::size_t i = 0; i < groups.size(); ++i) {
            SpellGroup &group = groups[i];
            const SpellGroupNames &names = spellGroupNames[i];
            group.category = names.category;
            group.list = find<QComboBox>(names.list);
            group.base = find<QLabel>(names.base);
            group.picture = find<QLabel>(names.picture);
            group.button = find<QPushButton>(names.button);
            group.result = find<QLineEdit>(names.result);
            // One spy per button. startRecord clears it before the first event.
            group.pressed = std::make_unique<QSignalSpy>(group.button, &QPushButton::clicked);
            lists << group.list;
            editableFields << group.result;
        }
        for (std::size_t i = 0; i < modifierFields.size(); ++i) {
            modifierFields[i].field = find<QLineEdit>(modifierFieldNames[i]);
            editableFields << modifierFields[i].field;
        }
        for (std::size_t i = 0; i < skillLists.size(); ++i) {
            skillLists[i].list = find<QComboBox>(skillListNames[i]);
            lists << skillLists[i].list;
        }
        // The item counts taken here are the values mismatch holds the lists to.
        for (qsizetype i = 0; i < lists.size(); ++i)
            listSizes[static_cast<std::size_t>(i)] = lists[i]->count();
        for (const char *name : {"Label3", "Label6", "Label12", "Label19", "picDD", "picSum",
                                 "Image1", "Frame1", "Frame3"})
            harmless << find<QWidget>(name);
        // Includes the group labels and the caption, so every label is scanned for non-finite
        // words.
        labels = form->findChildren<QLabel *>();
        livesCaption = find<QLabel>("Label13");

        // Runs only after every control is found, because startRecord reads their texts.
        startRecord();
        // A default Event allows no index change, so the window must match the record as shown.
        const QString atStart = mismatch(Event{});
        QVERIFY2(atStart.isEmpty(), qPrintable(atStart));

        const int events = eventsFromEnvironment();
        // A typed word sends several events after one check of this bound, so the final count can
        // exceed the number asked for.
        while (eventNumber < events && failure.isEmpty())
            nextEvents();
        if (!failure.isEmpty()) {
            reportFailure();
            QFAIL(qPrintable(failure));
        }
        qInfo("%lld events: %d modifier texts accepted, %d rejected, %d list selections, %d "
              "button presses, %d edits of a result box",
              eventNumber, coverage.acceptedModifiers, coverage.rejectedModifiers,
              coverage.listSelections, coverage.computations, coverage.typedResults);
    }

    // Destroys the window while the application object still exists.
    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
