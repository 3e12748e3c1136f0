/*
 * Checks the text of the two stack fields, builds their hints, and turns a shown damage text into
 * kills. StackRule checks typed text before any Stack is built. KillsOf reads the damage back from
 * its shown digits as a ShownDecimal, divides it by one creature's hit points, and compares the
 * whole quotient with the count, so the kills agree with the figure the page shows.
 */
#include "calculation/stack.h"

#include "calculation/shown_decimal.h"

namespace arvandel {

namespace {

// Indexed by StackField's underlying value, so the order must match the enum: HitPoints first,
// Count second.
constexpr std::array<std::string_view, stackFields.size()> stackKeys{"target-hp", "target-count"};
constexpr std::array<std::string_view, stackFields.size()> stackLabels{"Creature hit points:",
                                                                       "Creatures in stack:"};
// Six digits cap the value at 999999, which is largestStackNumber, so the digit loop below cannot
// overflow int32.
constexpr std::size_t largestStackDigits = 6;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string_view LinkKey(StackField field) {
    return stackKeys[static_cast<std::size_t>(field)];
}

std::string_view StackFieldLabel(StackField field) {
    return stackLabels[static_cast<std::size_t>(field)];
}

std::optional<StackEntry> StackRule(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // Blank text is accepted as an entry with no value, which differs from the nullopt returned
    // for a rejection.
    if (text.empty())
        return StackEntry{};
    if (text.size() > largestStackDigits)
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Catches all-zero texts such as "0" or "000000", which pass the digit check.
    if (value < 1)
        return std::nullopt;
    return StackEntry{value};
}

std::string StackHint(std::optional<std::int32_t> inUse) {
    return std::string("Not a value this field takes; ") +
           (inUse ? "the figures still use " + std::to_string(*inUse) : "no stack is used") +
           ". Type a whole number from 1 to " + std::to_string(largestStackNumber) + ".";
}

std::optional<Kills> KillsOf(std::string_view shownDamage, Stack stack,
                             const NumberConvention &convention) {
    const std::optional<ShownDecimal> damage = ShownDecimal::read(shownDamage, convention);
    if (!damage)
        return std::nullopt;
    const std::string count = std::to_string(stack.count);
    const std::string hitPoints = std::to_string(stack.hitPoints);
    Kills kills;
    // Zero and negative damage both end here; only an exact zero gets a division in its
    // explanation.
    if (*damage <= ShownDecimal()) {
        kills.text = "Kills: 0 of " + count;
        kills.wounded = "none wounded";
        kills.explanation = damage->isZero()
                                ? "0 ÷ " + hitPoints + " = 0, none wounded"
                                : damage->text(convention) + " is no damage, none wounded";
        return kills;
    }
    // The whole quotient and what is left over: 110 ÷ 34 gives 3 with 8 over.
    const auto [quotient, over] = damage->dividedWhole(static_cast<std::uint64_t>(stack.hitPoints));
    const std::string division =
        damage->text(convention) + " ÷ " + hitPoints + " = " + quotient.text(convention);
    // This check runs before stoi, so stoi only sees a quotient below the count, which is at most
    // 999998.
    if (quotient >= ShownDecimal(static_cast<std::uint64_t>(stack.count))) {
        kills.killed = stack.count;
        kills.all = true;
        kills.text = "Kills: all " + count;
        kills.explanation = division + ", all " + count + " killed";
        return kills;
    }
    // The quotient here is a whole number below the count, so its plain text fits in int32.
    kills.killed = static_cast<std::int32_t>(std::stoi(quotient.text(plainConvention)));
    kills.text = "Kills: " + std::to_string(kills.killed) + " of " + count;
    if (over.isZero()) {
        kills.wounded = "none wounded";
        kills.explanation = division + ", none wounded";
        return kills;
    }
    // The remainder is the damage the next creature takes. With 110 damage on 34 hit points, 3
    // die, 8 is over, and the top creature keeps 34 − 8 = 26.
    kills.kept =
        (ShownDecimal(static_cast<std::uint64_t>(stack.hitPoints)) - over).text(convention);
    kills.wounded = "the top creature keeps " + kills.kept + " hit points";
    kills.explanation =
        division + " and " + over.text(convention) + " over, the top creature keeps " + kills.kept;
    return kills;
}

} // namespace arvandel
