/*
 * Parses key names such as "Strg+Shift+F5" into a KeyChord. The name is split at "+": every part
 * but the last must be a modifier, matched without regard to case, with German and English
 * spellings accepted, and CanonicalKey turns the last part into one fixed spelling. Any unknown
 * part makes the whole name fail.
 */
#include "ui/model/key_names.h"

#include <array>
#include <cctype>
#include <utility>

namespace sora::ui {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::optional<std::string> CanonicalKey(std::string_view name) {
    const std::string lower = Lower(name);
    // A single letter or digit is upper-cased: "x" gives "X", and "f" alone gives "F".
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) {
        return std::string(1,
                           static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0]))));
    }
    // Accepts "f1" to "f12". "f0", "f13" and "f05" (a leading zero) are refused; "f123" falls
    // through to the aliases and fails.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return std::nullopt;
            n = n * 10 + (lower[i] - '0');
        }
        if (n >= 1 && n <= 12 && lower[1] != '0') return "F" + std::to_string(n);
        return std::nullopt;
    }
    static const std::array<std::pair<const char*, const char*>, 23> kAliases{{
        {"backspace", "Backspace"},
        {"back", "Backspace"},
        {"bksp", "Backspace"},
        {"del", "Del"},
        {"entf", "Del"},
        {"ins", "Ins"},
        {"einfg", "Ins"},
        {"tab", "Tab"},
        {"esc", "Esc"},
        {"enter", "Enter"},
        {"return", "Enter"},
        {"space", "Space"},
        {"home", "Home"},
        {"pos1", "Home"},
        {"end", "End"},
        {"pgup", "PgUp"},
        {"bildauf", "PgUp"},
        {"pgdn", "PgDn"},
        {"bildab", "PgDn"},
        {"up", "Up"},
        {"down", "Down"},
        {"left", "Left"},
        {"right", "Right"},
    }};
    // Matches the lower-cased name exactly.
    for (const auto& [alias, canonical] : kAliases) {
        if (lower == alias) return std::string(canonical);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyChord> ParseKeyName(std::string_view name) {
    KeyChord chord;
    for (;;) {
        const std::size_t plus = name.find('+');
        // A "+" as the last character ends the loop, so "Alt+" is then looked up whole as a key
        // and fails.
        if (plus == std::string_view::npos || plus + 1 == name.size()) break;
        const std::string modifier = Lower(name.substr(0, plus));
        bool* flag = nullptr;
        if (modifier == "alt") {
            flag = &chord.alt;
        } else if (modifier == "shift") {
            flag = &chord.shift;
        } else if (modifier == "ctrl" || modifier == "strg") {
            flag = &chord.ctrl;
        }
        // An unknown or empty modifier ("+X") or a repeated one ("Alt+Alt+X") refuses the name.
        if (flag == nullptr || *flag) return std::nullopt;
        *flag = true;
        name.remove_prefix(plus + 1);
    }
    std::optional<std::string> key = CanonicalKey(name);
    if (!key) return std::nullopt;
    chord.key = std::move(*key);
    return chord;
}

}  // namespace sora::ui
