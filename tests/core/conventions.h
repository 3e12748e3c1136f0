#pragma once

#include "calculation/number_text.h"

#include <string_view>

// The number conventions the tests read and write in: a decimal point, a decimal comma, and a
// decimal comma with the minus sign U+2212, which takes three bytes in UTF-8.
namespace arvandel::test {

inline constexpr std::string_view minusSign = "\xE2\x88\x92";

inline const NumberConvention english{".", "-"};
inline const NumberConvention german{",", "-"};
inline const NumberConvention commaAndMinusSign{",", std::string(minusSign)};

} // namespace arvandel::test
