#include "web/page_mirror.h"

#include "calculation/hero_modifiers.h"
#include "calculation/number_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QUrlQuery>
#include <optional>
#include <tuple>

namespace arvandel {

namespace {

template <typename T> T *control(QWidget &window, const char *name) {
    auto *found = window.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(found != nullptr, "PageMirror", name);
    return found;
}

// The window reads a list's selected item, never the text typed into its edit part.
QString selectedItem(const QComboBox *list) {
    return list->itemText(list->currentIndex());
}

// A caption as it reads in a sentence: "Direct Damage:" -> "Direct Damage".
QString bare(const QLabel *caption) {
    QString text = caption->text().trimmed();
    text.remove(u'&');
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

// Replaces a field's whole text, as selecting it and typing over it does.
void typeOver(QLineEdit *field, const QString &text) {
    field->selectAll();
    field->insert(text);
}

bool levelRule(const QString &text, const QLocale &locale) {
    return LevelRule(text, locale).has_value();
}

bool percentRule(const QString &text, const QLocale &locale) {
    return PercentBonus(text, locale).has_value();
}

} // namespace

PageMirror::PageMirror(QWidget &window, const QLocale &locale, QObject *parent)
    : QObject(parent), window(window), locale(locale) {
    // Each input's key in the link, its control, and for a number field the rule by which the
    // window takes its text.
    const std::array<std::tuple<const char *, const char *, Rule>, 9> controls{{
        {"level", "txtLev", levelRule},
        {"magic", "cboMSkill", nullptr},
        {"sorcery", "cboSSkill", nullptr},
        {"artefact", "txtArtefact", percentRule},
        {"class", "txtHeroeClass", percentRule},
        {"grail", "txtGrail", percentRule},
        {"damage", "cboDamageS", nullptr},
        {"spell", "cboSpell", nullptr},
        {"summon", "cboSummon", nullptr},
    }};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto &[key, name, rule] = controls[i];
        Input &input = inputs[i];
        input.key = key;
        auto *widget = control<QWidget>(window, name);
        input.field = qobject_cast<QLineEdit *>(widget);
        input.list = qobject_cast<QComboBox *>(widget);
        if (input.field != nullptr) {
            input.accepts = rule;
            input.accepted = input.field->text();
            // Every text counts, not only the last one in a turn: "12x" typed key by key
            // leaves 12 in use.
            connect(input.field, &QLineEdit::textChanged, this,
                    [this, &input] { fieldEdited(input); });
        } else {
            connect(input.list, &QComboBox::currentIndexChanged, this, &PageMirror::scheduleUpdate);
        }
    }
    for (const char *result : {"txtDamageResult", "txtSpellResult", "txtSummonResult"})
        connect(control<QLineEdit>(window, result), &QLineEdit::textChanged, this,
                &PageMirror::scheduleUpdate);
    // The page is given the window as it starts, too.
    scheduleUpdate();
}

QString PageMirror::announcement() const {
    const std::array<std::tuple<const char *, const char *, const char *>, 3> groups{{
        {"cboDamageS", "Label12", "txtDamageResult"},
        {"cboSpell", "Label13", "txtSpellResult"},
        {"cboSummon", "Label19", "txtSummonResult"},
    }};
    QStringList sentences;
    for (const auto &[list, caption, result] : groups)
        sentences << QStringLiteral("%1, %2: %3.")
                         .arg(selectedItem(control<QComboBox>(window, list)),
                              bare(control<QLabel>(window, caption)),
                              control<QLineEdit>(window, result)->text());
    return sentences.join(u' ');
}

QString PageMirror::fragment() const {
    QUrlQuery query;
    for (const Input &input : inputs) {
        const QString text =
            input.list != nullptr
                ? selectedItem(input.list)
                : ConvertNumberText(input.accepted, locale, QLocale::c()).value_or(QString());
        query.addQueryItem(QString::fromLatin1(input.key), text);
    }
    // Spaces as %20 rather than +, which a fragment does not decode.
    return query.toString(QUrl::FullyEncoded);
}

void PageMirror::restore(const QString &fragment) {
    linked = fragment;
    const QUrlQuery query(fragment);
    for (const Input &input : inputs) {
        const QString key = QString::fromLatin1(input.key);
        if (!query.hasQueryItem(key))
            continue;
        const QString text = query.queryItemValue(key, QUrl::FullyDecoded);
        if (input.list != nullptr) {
            const int index = input.list->findText(text);
            if (index >= 0)
                input.list->setCurrentIndex(index);
        } else if (const std::optional<QString> typed =
                       ConvertNumberText(text, QLocale::c(), locale)) {
            typeOver(input.field, *typed);
        }
    }
}

void PageMirror::fieldEdited(Input &input) {
    const QString text = input.field->text();
    if (input.accepts(text, locale))
        input.accepted = text;
    scheduleUpdate();
}

void PageMirror::scheduleUpdate() {
    if (updateScheduled)
        return;
    updateScheduled = true;
    QMetaObject::invokeMethod(this, &PageMirror::update, Qt::QueuedConnection);
}

void PageMirror::update() {
    updateScheduled = false;
    if (const QString sentence = announcement(); sentence != announced) {
        announced = sentence;
        emit announcementChanged(sentence);
    }
    if (const QString link = fragment(); link != linked) {
        linked = link;
        emit fragmentChanged(link);
    }
}

} // namespace arvandel
