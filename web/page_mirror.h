#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace arvandel {

// What the web page around the window shows of it: a sentence stating the selected spells and
// the three results, for screen readers, which cannot read the canvas the window is drawn in;
// and the inputs as an address fragment, so that a link brings the same calculation back.
// It knows the window only by its controls' objectNames and signals, and must be made before
// the user types: the texts the window starts with are the ones it has accepted.
class PageMirror : public QObject {
    Q_OBJECT

public:
    // `window` is the calculator window; numbers in it are written and read under `locale`.
    explicit PageMirror(QWidget &window, const QLocale &locale = QLocale(),
                        QObject *parent = nullptr);

    // "Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7."
    // with the window's own captions and numbers and the lists' selected items.
    QString announcement() const;

    // The inputs as "level=1&magic=0&...&summon=Raise%20Skeletons", without the "#": the lists'
    // selected items, and for each number field the last text the window accepted (a rejected
    // text leaves the value in use as it was), with only its minus sign and decimal separator
    // written as "-" and ".", so that a link reads the same in every locale.
    QString fragment() const;

    // Hands the inputs of a fragment made by fragment() to the window, one by one, as if typed
    // into the field or chosen in the list: the window's own rules accept or ignore each.
    // Unknown keys, list entries that do not exist and field values that are no number are
    // passed over. The fragment is taken to be what the page's address now shows.
    void restore(const QString &fragment);

signals:
    // At most once per turn of the event loop, after the window changed, and only with what
    // differs from what the page was last given: the sentence to announce, and the fragment
    // for the address.
    void announcementChanged(const QString &announcement);
    void fragmentChanged(const QString &fragment);

private:
    // A text rule of the window: whether it takes the text as the field's new value.
    using Rule = bool (*)(const QString &text, const QLocale &locale);

    struct Input {
        const char *key = nullptr;
        QLineEdit *field = nullptr;
        QComboBox *list = nullptr;
        Rule accepts = nullptr; // for a field
        QString accepted;       // for a field: the last text its rule took
    };

    void fieldEdited(Input &input);
    void scheduleUpdate();
    void update();

    QWidget &window;
    QLocale locale;
    std::array<Input, 9> inputs;
    bool updateScheduled = false;
    QString announced; // what the page was last given
    QString linked;
};

} // namespace arvandel
