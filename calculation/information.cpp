/*
 * Builds the paragraphs of the information message, with the caller's version text joined after
 * the program name.
 */
#include "calculation/information.h"

namespace arvandel {

std::vector<std::string> InformationParagraphs(std::string_view version) {
    return {
        "Arvandel " + std::string(version),
        "Shows how strong a hero's spells are: the damage they deal, the hit points or lives "
        "they give and the creatures they summon.",
        "Contact: arvandel@example.org",
        "Spell pictures made from game-icons.net glyphs (CC BY 3.0).",
    };
}

} // namespace arvandel
