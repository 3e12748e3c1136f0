#pragma once

#include <QWidget>

// A stand-in for the calculator window built from stock widgets: the same number and kinds of
// child widgets at about the same places (the five lists editable, as the window's must be),
// with plain texts and default looks. It is what a bare widget tree of that size costs, the
// yardstick the real window is measured against.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(QWidget *parent = nullptr);
};
