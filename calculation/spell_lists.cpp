/*
 * Sorts a spell into one of the window's three lists by its category code, and gives each list its
 * title and the caption over its result. ListOf picks the list, and ListTitle and ResultCaption
 * then need only that list, plus the spell's name for other spells.
 */
#include "calculation/spell_lists.h"

#include "catalogue/spell_catalogue.h"

namespace arvandel {

SpellList ListOf(std::string_view spellType) {
    if (spellType == SpellCategory::DirectDamage)
        return SpellList::Damage;
    if (spellType == SpellCategory::Other)
        return SpellList::Other;
    // Any code other than the two checked lands here, whether it is "Sum", empty or unknown.
    return SpellList::Summoning;
}

std::string_view ListTitle(SpellList list) {
    switch (list) {
    case SpellList::Damage:
        return "Damage Spells";
    case SpellList::Other:
        return "Other Spells";
    case SpellList::Summoning:
        // Summoning breaks out of the switch so that the return after it also covers a value
        // outside the three enumerators.
        break;
    }
    return "Summoning and Raise Spells";
}

std::string_view ResultCaption(SpellList list, std::string_view spellname) {
    switch (list) {
    case SpellList::Damage:
        return "Direct Damage:";
    case SpellList::Other:
        if (spellname == "Guardian Angel" || spellname == "Hand of Death")
            return "Nr. of Lives:";
        return "Hitpoints:";
    case SpellList::Summoning:
        break;
    }
    return "Creatures:";
}

bool IsHolyWordSpell(std::string_view spellname) {
    return spellname == "Holy Word";
}

} // namespace arvandel
