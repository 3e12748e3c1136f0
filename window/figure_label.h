#pragma once

#include <QLabel>

namespace arvandel {

// A label that shows a figure under a caption of its own (a spell's base power). Screen readers
// take it as they take a field: named by the caption whose buddy it is, within its group, with
// the figure as its value and its text. A plain label would be read as the bare figure.
class FigureLabel : public QLabel {
public:
    explicit FigureLabel(QWidget *parent);
};

} // namespace arvandel
