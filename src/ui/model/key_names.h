#pragma once
// Key names as the program writes them in menus, status lines and the resource file:
// "F1", "Alt+X", "Strg+F5", "Shift+Del", "Alt+Back". The window layer turns a parsed
// chord into the toolkit's key code.
#include <optional>
#include <string>
#include <string_view>

namespace sora::ui {

struct KeyChord {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    // "A".."Z", "0".."9", "F1".."F12", or one of Backspace, Del, Ins, Tab, Esc, Enter, Space,
    // Home, End, PgUp, PgDn, Up, Down, Left, Right.
    std::string key;

    bool operator==(const KeyChord& other) const {
        return shift == other.shift && ctrl == other.ctrl && alt == other.alt && key == other.key;
    }
};

// Modifiers before the key, joined by "+", in any case: Alt, Shift, Ctrl or Strg. Keys also
// go by their short and German names (Back, Entf, Einfg, Pos1, BildAuf, BildAb).
// nullopt for anything else.
std::optional<KeyChord> ParseKeyName(std::string_view name);

}  // namespace sora::ui
