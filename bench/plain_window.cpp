#include "bench/plain_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

enum class Kind { Label, LineEdit, ComboBox, PushButton };

struct Child {
    Kind kind;
    int x, y, width, height; // pixels, inside the group box
};

struct Group {
    QRect geometry;
    std::array<Child, 15> children; // unused slots have zero width
};

// Same counts as the calculator window: 25 labels (one outside the groups), 7 line edits,
// 5 combo boxes, 4 push buttons (one outside the groups) and 4 group boxes.
constexpr Child none{Kind::Label, 0, 0, 0, 0};

const std::array<Group, 4> groups{{
    {QRect(72, 0, 457, 129),
     {{{Kind::Label, 8, 24, 41, 17},
       {Kind::LineEdit, 64, 24, 33, 19},
       {Kind::Label, 120, 24, 113, 17},
       {Kind::ComboBox, 240, 24, 41, 21},
       {Kind::Label, 312, 24, 73, 17},
       {Kind::ComboBox, 392, 24, 41, 21},
       {Kind::Label, 8, 56, 89, 17},
       {Kind::LineEdit, 120, 56, 41, 19},
       {Kind::Label, 168, 56, 17, 17},
       {Kind::Label, 240, 56, 105, 17},
       {Kind::LineEdit, 368, 56, 41, 19},
       {Kind::Label, 416, 56, 17, 17},
       {Kind::Label, 8, 96, 89, 17},
       {Kind::LineEdit, 120, 96, 41, 19},
       {Kind::Label, 168, 96, 17, 17}}}},
    {QRect(72, 128, 457, 89),
     {{{Kind::Label, 8, 32, 33, 33},
       {Kind::Label, 56, 24, 105, 17},
       {Kind::ComboBox, 56, 48, 105, 21},
       {Kind::Label, 176, 24, 65, 17},
       {Kind::Label, 176, 48, 65, 17},
       {Kind::PushButton, 272, 32, 57, 17},
       {Kind::Label, 352, 24, 89, 17},
       {Kind::LineEdit, 352, 48, 89, 19},
       none,
       none,
       none,
       none,
       none,
       none,
       none}}},
    {QRect(72, 216, 457, 89),
     {{{Kind::Label, 8, 24, 33, 33},
       {Kind::Label, 56, 16, 105, 17},
       {Kind::ComboBox, 56, 40, 105, 21},
       {Kind::Label, 176, 16, 65, 17},
       {Kind::Label, 176, 40, 65, 17},
       {Kind::PushButton, 272, 24, 57, 17},
       {Kind::Label, 352, 16, 89, 17},
       {Kind::LineEdit, 352, 40, 89, 19},
       none,
       none,
       none,
       none,
       none,
       none,
       none}}},
    {QRect(72, 304, 457, 89),
     {{{Kind::Label, 8, 32, 33, 33},
       {Kind::Label, 56, 24, 105, 17},
       {Kind::ComboBox, 56, 48, 105, 21},
       {Kind::Label, 176, 24, 65, 17},
       {Kind::Label, 176, 48, 65, 17},
       {Kind::PushButton, 272, 32, 57, 17},
       {Kind::Label, 352, 24, 89, 17},
       {Kind::LineEdit, 352, 48, 89, 19},
       none,
       none,
       none,
       none,
       none,
       none,
       none}}},
}};

QWidget *make(Kind kind, QWidget *parent) {
    switch (kind) {
    case Kind::Label:
        return new QLabel(QStringLiteral("Label"), parent);
    case Kind::LineEdit:
        return new QLineEdit(QStringLiteral("0"), parent);
    case Kind::ComboBox: {
        // Editable, as the calculator's lists must be: each brings a line edit of its own.
        auto *list = new QComboBox(parent);
        list->setEditable(true);
        list->addItem(QStringLiteral("Item"));
        return list;
    }
    case Kind::PushButton:
        return new QPushButton(QStringLiteral(">>"), parent);
    }
    return nullptr;
}

} // namespace

PlainWindow::PlainWindow(QWidget *parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Plain"));
    setFixedSize(592, 387);
    (new QLabel(QStringLiteral("Strip"), this))->setGeometry(0, 0, 79, 387);
    for (const Group &group : groups) {
        auto *box = new QGroupBox(QStringLiteral("Group"), this);
        box->setGeometry(group.geometry);
        for (const Child &child : group.children) {
            if (child.width > 0)
                make(child.kind, box)->setGeometry(child.x, child.y, child.width, child.height);
        }
    }
    (new QPushButton(QStringLiteral("?"), this))->setGeometry(568, 0, 25, 25);
}
