#pragma once

#include <QIcon>
#include <QString>

namespace arvandel {

// The dialog font compiled into the program (Liberation Sans), registered with the font
// database on first use. Returns its family; empty if the font could not be registered.
QString dialogFontFamily();

// The window icon: the 65 x 54 picture and the usual small sizes, for title bars and task
// switchers.
QIcon arvandelIcon();

} // namespace arvandel
