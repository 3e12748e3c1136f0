/*
 * Turns a spell name into its compiled-in picture. The resource path is built from the catalogue's
 * picture name, and a pixmap is loaded only for names found in the spell table.
 */
#include "window/spell_pictures.h"

#include "catalogue/spell_catalogue.h"
#include "window/qt_text.h"

#include <algorithm>

namespace arvandel {

QString spellPicturePath(const QString &spellname) {
    return QStringLiteral(":/spells/%1.png").arg(qtText(PictureName(utf8(spellname))));
}

QPixmap spellPicture(const QString &spellname) {
    const auto table = spellTable();
    // The match is exact and case-sensitive against each row's Spellname, whose bytes are read as
    // Latin-1.
    const bool isSpell = std::any_of(table.begin(), table.end(), [&](const SpellRow &row) {
        return spellname == QLatin1StringView(row.Spellname.data(),
                                              static_cast<qsizetype>(row.Spellname.size()));
    });
    // A name outside the table gets a null pixmap, and no resource is looked up.
    return isSpell ? QPixmap(spellPicturePath(spellname)) : QPixmap();
}

} // namespace arvandel
