#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace arvandel {

// The dialog font compiled into the program (Arvandel Sans: Liberation Sans cut down to the
// characters the window can show), registered with the font database on first use. Returns
// its family; empty if the font could not be registered.
QString dialogFontFamily();

// The pictures the window paints as soon as it is shown. They are compiled in as pixels laid
// out as the window paints them, and shown from the program image as they lie: nothing to
// decode, nothing copied.

// The background, 600 x 401 pixels.
QPixmap backgroundPicture();

// The ornamental strip down the window's left edge, 79 x 550 pixels.
QPixmap stripPicture();

// The window icon: the 65 x 54 picture and the usual small sizes, for title bars and task
// switchers.
QIcon arvandelIcon();

} // namespace arvandel
