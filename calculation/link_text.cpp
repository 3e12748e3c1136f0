/*
 * Writes and reads link fragments made of key=value items. Values are percent-encoded on the way
 * out, and both names and values are decoded on the way in, so a value written by AppendLinkItem
 * comes back byte for byte from LinkValue.
 */
#include "calculation/link_text.h"

#include <algorithm>

namespace arvandel {

namespace {

std::string percentEncoded(std::string_view text) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // The high nibble and then the low nibble index the table, so a space, byte 0x20,
            // becomes "%20".
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    return encoded;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both following characters must exist and be hex digits, in either case; otherwise the
        // "%" is copied literally.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

void AppendLinkItem(std::string &fragment, std::string_view key, std::string_view value) {
    if (!fragment.empty())
        fragment += '&';
    fragment += key;
    fragment += '=';
    fragment += percentEncoded(value);
}

std::optional<std::string> LinkValue(std::string_view fragment, std::string_view key) {
    while (!fragment.empty()) {
        // For the last item, find gives npos, and clamping it to the size takes the rest of the
        // fragment; remove_prefix below then empties the fragment, which ends the loop.
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view item = fragment.substr(0, end);
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        const std::size_t equals = item.find('=');
        // Without "=", substr(0, npos) takes the whole item as the name.
        if (percentDecoded(item.substr(0, equals)) != key)
            continue;
        return equals == std::string_view::npos ? std::string()
                                                : percentDecoded(item.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace arvandel
