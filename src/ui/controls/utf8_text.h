#pragma once
// UTF-8 helpers of the dialog controls, free of the toolkit. Field limits count
// characters, not bytes ("Dämpfung" is 8), and the toolkit's strings are wide, so
// texts cross between the records and the controls through these functions.
#include <cstddef>
#include <string>

namespace sora::ui {

// Number of characters (code points) in a UTF-8 text.
inline std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The first maxCharacters characters of a UTF-8 text, never splitting a character.
inline std::string TruncateToCharacters(const std::string& utf8, std::size_t maxCharacters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (seen == maxCharacters) return utf8.substr(0, i);
        ++seen;
    }
    return utf8;
}

// Decodes UTF-8; a byte that does not start a well-formed sequence becomes U+FFFD, so
// a damaged text still shows instead of vanishing.
inline std::wstring Utf8ToWide(const std::string& utf8) {
    std::wstring wide;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        }
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            wide.push_back(L'\uFFFD');
            ++i;
            continue;
        }
        wide.push_back(static_cast<wchar_t>(code));
        i += length;
    }
    return wide;
}

inline std::string WideToUtf8(const std::wstring& wide) {
    std::string utf8;
    for (wchar_t wc : wide) {
        const auto code = static_cast<char32_t>(wc);
        if (code < 0x80) {
            utf8.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (code >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return utf8;
}

// Turns the system's hot-letter mark "~R~echnen" into the toolkit's "&Rechnen". Only the
// first marked letter counts; further tildes are dropped.
inline std::string TildeHotkeyToAmpersand(const std::string& text) {
    std::string result;
    bool marked = false;
    bool inside = false;
    for (char c : text) {
        if (c == '~') {
            inside = !inside;
            continue;
        }
        if (inside && !marked) {
            result.push_back('&');
            marked = true;
        }
        result.push_back(c);
    }
    return result;
}

}  // namespace sora::ui
