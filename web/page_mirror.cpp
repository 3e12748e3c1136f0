#include "web/page_mirror.h"

#include "calculation/number_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QUrlQuery>
#include <array>
#include <tuple>
#include <utility>

namespace arvandel {

namespace {

template <typename T> T *control(QWidget &window, const char *name) {
    auto *found = window.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(found != nullptr, "PageMirror", name);
    return found;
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

} // namespace

PageMirror::PageMirror(QWidget &window, const QLocale &locale, QObject *parent)
    : QObject(parent), window(window), locale(locale) {
    const std::array<std::pair<const char *, const char *>, 9> fields{{
        {"level", "txtLev"},
        {"magic", "cboMSkill"},
        {"sorcery", "cboSSkill"},
        {"artefact", "txtArtefact"},
        {"class", "txtHeroeClass"},
        {"grail", "txtGrail"},
        {"damage", "cboDamageS"},
        {"spell", "cboSpell"},
        {"summon", "cboSummon"},
    }};
    for (const auto &[key, name] : fields) {
        Input input{key};
        QObject *object = control<QWidget>(window, name);
        input.field = qobject_cast<QLineEdit *>(object);
        input.list = qobject_cast<QComboBox *>(object);
        if (input.field != nullptr)
            connect(input.field, &QLineEdit::textChanged, this, &PageMirror::changed);
        else
            connect(input.list, &QComboBox::currentIndexChanged, this, &PageMirror::changed);
        inputs.push_back(input);
    }
    for (const char *result : {"txtDamageResult", "txtSpellResult", "txtSummonResult"})
        connect(control<QLineEdit>(window, result), &QLineEdit::textChanged, this,
                &PageMirror::changed);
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
                         .arg(control<QComboBox>(window, list)->currentText(),
                              bare(control<QLabel>(window, caption)),
                              control<QLineEdit>(window, result)->text());
    return sentences.join(u' ');
}

QString PageMirror::inputText(const Input &input) const {
    if (input.list != nullptr)
        return input.list->currentText();
    QString text = input.field->text();
    if (const std::optional<double> number = ParseNumber(text, locale))
        return FormatNumber(*number, QLocale::c());
    return text;
}

QString PageMirror::fragment() const {
    QUrlQuery query;
    for (const Input &input : inputs)
        query.addQueryItem(QString::fromLatin1(input.key), inputText(input));
    // Spaces as %20 rather than +, which a fragment does not decode.
    return query.toString(QUrl::FullyEncoded);
}

void PageMirror::restore(const QString &fragment) {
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
            continue;
        }
        const std::optional<double> number = ParseNumber(text, QLocale::c());
        typeOver(input.field, number ? FormatNumber(*number, locale) : text);
    }
}

} // namespace arvandel
