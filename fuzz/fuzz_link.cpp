// libFuzzer target over the way a link gets into the calculator: it comes from strangers.
//
// The first input byte picks the number conventions of two pages: bit 0 a decimal comma for
// the first, bit 1 for the second, bits 2 and 3 the minus sign U+2212 for each. The other bytes
// are a link's fragment. It is restored into a fresh comparison of the first page (hero A, a
// second hero when the link has one, the stack), and the link that one then writes is opened
// in a fresh comparison of the second page, which must come to the same heroes, selections,
// stack and figures, and write the same link again. A link carries only accepted texts, so
// what was typed may differ. A broken property prints what broke and aborts; the sanitizers
// catch the rest.

#include "calculation/comparison.h"
#include "tests/core/conventions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using arvandel::Calculator;
using arvandel::Comparison;
using arvandel::NumberConvention;

const NumberConvention pointAndMinusSign{".", std::string(arvandel::test::minusSign)};
// Indexed by (decimal comma) + 2 × (minus sign U+2212).
const std::array<const NumberConvention *, 4> conventions{
    &arvandel::test::english, &arvandel::test::german, &pointAndMinusSign,
    &arvandel::test::commaAndMinusSign};

[[noreturn]] void fail(const char *property, std::string_view fragment, std::string_view link,
                       std::string_view detail = {}) {
    std::fprintf(stderr, "Broken: %s\n  fragment \"%.*s\"\n  link \"%.*s\"\n  %.*s\n", property,
                 static_cast<int>(fragment.size()), fragment.data(), static_cast<int>(link.size()),
                 link.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// A number the first page shows, as the second writes it.
std::string convert(std::string_view text, const NumberConvention &from,
                    const NumberConvention &to) {
    return arvandel::ConvertNumberText(text, from, to).value_or("(no number)");
}

// One hero as the first page has it and as the second page opened it.
void checkSameHero(const Calculator &first, const Calculator &second, std::string_view fragment,
                   std::string_view link) {
    const NumberConvention &writer = first.convention();
    const NumberConvention &reader = second.convention();
    if (second.hero() != first.hero())
        fail("the link opens to another hero", fragment, link);
    for (const arvandel::HeroSkill skill : arvandel::heroSkills) {
        if (second.skill(skill) != first.skill(skill))
            fail("the link opens to another skill", fragment, link, second.skill(skill));
    }
    for (const arvandel::HeroField field : arvandel::heroFields) {
        const std::string accepted = convert(first.acceptedText(field), writer, reader);
        if (second.acceptedText(field) != accepted || second.text(field) != accepted)
            fail("the link opens to another text", fragment, link, second.text(field));
    }
    for (const arvandel::SpellList list : arvandel::spellLists) {
        const arvandel::SpellResult &shown = first.result(list);
        const arvandel::SpellResult &reopened = second.result(list);
        if (reopened.spellname != shown.spellname || reopened.caption != shown.caption ||
            reopened.result != convert(shown.result, writer, reader) ||
            reopened.basePower != convert(shown.basePower, writer, reader))
            fail("the link opens to other figures", fragment, link,
                 shown.spellname + ": " + shown.result + ", then " + reopened.spellname + ": " +
                     reopened.result);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const NumberConvention &writer = *conventions[(data[0] & 1) | ((data[0] >> 1) & 2)];
    const NumberConvention &reader = *conventions[((data[0] >> 1) & 1) | ((data[0] >> 2) & 2)];
    const std::string_view fragment(reinterpret_cast<const char *>(data + 1), size - 1);

    Comparison first(writer);
    first.restore(fragment);
    const std::string link = first.fragment();

    Comparison second(reader);
    second.restore(link);

    if (second.fragment() != link)
        fail("the link does not open to itself", fragment, link, second.fragment());
    checkSameHero(first.heroA(), second.heroA(), fragment, link);
    if (second.comparing() != first.comparing())
        fail("the link opens another comparison", fragment, link);
    if (first.comparing())
        checkSameHero(*first.heroB(), *second.heroB(), fragment, link);
    for (const arvandel::StackField field : arvandel::stackFields) {
        if (second.stackValue(field) != first.stackValue(field) || !second.stackHint(field).empty())
            fail("the link opens to another stack", fragment, link, second.stackText(field));
    }
    for (const arvandel::HeroSide side : {arvandel::HeroSide::A, arvandel::HeroSide::B}) {
        const auto kills = first.kills(side);
        const auto reopened = second.kills(side);
        if (kills.has_value() != reopened.has_value())
            fail("the link opens to another stack", fragment, link);
        if (kills &&
            (kills->killed != reopened->killed ||
             (kills->kept.empty() ? !reopened->kept.empty()
                                  : reopened->kept != convert(kills->kept, writer, reader))))
            fail("the link opens to other kills", fragment, link, reopened->explanation);
    }
    // Opened again where it was written, the link changes nothing.
    first.restore(link);
    if (first.fragment() != link || first.heroA().hero() != second.heroA().hero())
        fail("the link does not open to itself where it was written", fragment, link,
             first.fragment());
    return 0;
}
