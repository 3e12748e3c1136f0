#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arvandel {

// The one way links are written and read: a fragment is "key=value" items joined by "&".

// Appends "key=value" to a fragment ("&" before it unless the fragment is empty), the value
// with every byte but letters, digits and "-._~" as %XX, so a space is "%20" (a "+" would stay
// a "+" in a fragment).
void AppendLinkItem(std::string &fragment, std::string_view key, std::string_view value);

// The decoded value of the first item of the fragment with this key (its name decoded too),
// if there is one; an item without "=" has the empty value. A "%" not followed by two hex
// digits stays as it is.
std::optional<std::string> LinkValue(std::string_view fragment, std::string_view key);

} // namespace arvandel
