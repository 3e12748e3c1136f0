#pragma once

#include <QPixmap>
#include <QString>

namespace arvandel {

// The picture of the spell with exactly this name (case-sensitive), compiled into the
// program; a null pixmap for a name that is no spell.
QPixmap spellPicture(const QString &spellname);

// Resource path of a spell's picture: the name lower-cased, blanks as hyphens
// ("Magic Fist" -> ":/spells/magic-fist.png"). The artwork generator names files the same way.
QString spellPicturePath(const QString &spellname);

} // namespace arvandel
