#pragma once

#include <QPixmap>
#include <QString>

namespace arvandel {

// The picture of the spell with exactly this name (case-sensitive), compiled into the
// program; a null pixmap for a name that is no spell.
QPixmap spellPicture(const QString &spellname);

// Resource path of a spell's picture: ":/spells/" and its picture name, e.g.
// ":/spells/magic-fist.png".
QString spellPicturePath(const QString &spellname);

} // namespace arvandel
