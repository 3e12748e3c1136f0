#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace arvandel {

// What the web page around the window shows of it: a sentence stating the selected spells and
// the three results, for screen readers, which cannot read the canvas the window is drawn in;
// and the inputs as an address fragment, so that a link brings the same calculation back.
// It knows the window only by its controls' objectNames and signals.
class PageMirror : public QObject {
    Q_OBJECT

public:
    // `window` is the calculator window; numbers in it are written and read under `locale`.
    explicit PageMirror(QWidget &window, const QLocale &locale = QLocale(),
                        QObject *parent = nullptr);

    // "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7."
    // with the window's own captions and numbers.
    QString announcement() const;

    // The inputs as "level=1&magic=0&...&summon=Raise%20Skeletons", without the "#". Numbers
    // that the window reads are written with a decimal point, whatever the locale, so that a
    // link works for everyone; any other text is written as it stands.
    QString fragment() const;

    // Hands the inputs of a fragment made by fragment() to the window, one by one, as if typed
    // into the field or chosen in the list: the window's own rules accept or ignore each.
    // Unknown keys, and list entries that do not exist, are passed over.
    void restore(const QString &fragment);

signals:
    // An input or a result of the window changed.
    void changed();

private:
    struct Input {
        const char *key;
        QLineEdit *field = nullptr;
        QComboBox *list = nullptr;
    };

    QString inputText(const Input &input) const;

    QWidget &window;
    QLocale locale;
    std::vector<Input> inputs;
};

} // namespace arvandel
