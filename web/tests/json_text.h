#pragma once

#include <string>
#include <string_view>

namespace arvandel {

// The two-character escape JSON has for a control character, if any.
inline std::string_view shortEscape(char c) {
    switch (c) {
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return {};
    }
}

// Appends text as a JSON string, exactly as JSON.stringify writes it: '"', '\\' and the controls
// below U+0020 escaped, every other byte as it is (the text is UTF-8), so that the differential
// test can compare the native table with what it writes of the module's answers byte for byte.
inline void appendJsonString(std::string &json, std::string_view text) {
    static constexpr std::string_view hex = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (const std::string_view shortForm = shortEscape(c); !shortForm.empty()) {
            json += shortForm;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
}

} // namespace arvandel
