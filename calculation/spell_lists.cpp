#include "calculation/spell_lists.h"

#include "catalogue/spell_catalogue.h"

namespace arvandel {

SpellList ListOf(QAnyStringView spellType) {
    if (spellType == SpellCategory::DirectDamage)
        return SpellList::Damage;
    if (spellType == SpellCategory::Other)
        return SpellList::Other;
    return SpellList::Summoning;
}

QLatin1String ListTitle(SpellList list) {
    switch (list) {
    case SpellList::Damage:
        return QLatin1String("Damage Spells");
    case SpellList::Other:
        return QLatin1String("Other Spells");
    case SpellList::Summoning:
        break;
    }
    return QLatin1String("Summoning and Raise Spells");
}

QLatin1String ResultCaption(SpellList list, QStringView spellname) {
    switch (list) {
    case SpellList::Damage:
        return QLatin1String("Direct Damage:");
    case SpellList::Other:
        if (spellname == QLatin1String("Guardian Angel") ||
            spellname == QLatin1String("Hand of Death"))
            return QLatin1String("Nr. of Lives:");
        return QLatin1String("Hitpoints:");
    case SpellList::Summoning:
        break;
    }
    return QLatin1String("Creatures:");
}

bool IsHolyWordSpell(QStringView spellname) {
    return spellname == QLatin1String("Holy Word");
}

} // namespace arvandel
