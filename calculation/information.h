#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace arvandel {

// The information message behind the "?" button, in the window and on the web page.
inline constexpr std::string_view InformationTitle = "About Arvandel";

// Its paragraphs: the program and its version, what it does, whom to write to, and where the
// spell pictures come from.
std::vector<std::string> InformationParagraphs(std::string_view version);

} // namespace arvandel
