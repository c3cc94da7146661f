#include "ui/key_codes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ui/model/key_sequences.h"

namespace sora::ui {
namespace {

using finalcut::FKey;

constexpr std::uint32_t kMetaOffset = 0x020000e0;

FKey Code(std::uint32_t value) { return static_cast<FKey>(value); }

std::optional<FKey> FunctionKey(int n, const KeyChord& chord) {
    // The toolkit numbers shifted, controlled and alt function keys on from F13:
    // Shift+Fn = F(12+n), Ctrl+Fn = F(24+n), Ctrl+Shift+Fn = F(36+n), Alt+Fn = F(48+n).
    int number = n;
    if (chord.alt) {
        if (chord.shift || chord.ctrl) return std::nullopt;
        number += 48;
    } else {
        number += (chord.shift ? 12 : 0) + (chord.ctrl ? 24 : 0);
    }
    const auto f1 = static_cast<std::uint32_t>(FKey::F1);
    const auto f11 = static_cast<std::uint32_t>(FKey::F11);
    if (number <= 10) return Code(f1 + static_cast<std::uint32_t>(number - 1));
    return Code(f11 + static_cast<std::uint32_t>(number - 11));
}

std::optional<FKey> CharacterKey(char c, const KeyChord& chord) {
    const bool letter = c >= 'A' && c <= 'Z';
    if (chord.ctrl) {
        if (!letter || chord.alt || chord.shift) return std::nullopt;
        return Code(static_cast<std::uint32_t>(c - 'A' + 1));
    }
    const char typed = (letter && !chord.shift) ? static_cast<char>(c - 'A' + 'a') : c;
    if (chord.shift && !letter) return std::nullopt;
    if (chord.alt) return Code(kMetaOffset + static_cast<std::uint32_t>(typed));
    return Code(static_cast<std::uint32_t>(typed));
}

struct NamedKey {
    const char* name;
    FKey plain, shift, ctrl, alt;
};

std::optional<FKey> NamedKeyCode(const KeyChord& chord) {
    static const NamedKey kKeys[] = {
        {"Del", FKey::Del_char, FKey::Shift_del_char, FKey::Ctrl_del_char, FKey::Meta_del_char},
        {"Ins", FKey::Insert, FKey::Shift_insert, FKey::Ctrl_insert, FKey::Meta_insert},
        {"Backspace", FKey::Backspace, FKey::None, FKey::None, kAltBackspace},
        {"Tab", FKey::Tab, FKey::Back_tab, FKey::None, FKey::Meta_tab},
        {"Esc", FKey::Escape, FKey::None, FKey::None, FKey::None},
        {"Enter", FKey::Return, FKey::None, FKey::None, FKey::Meta_enter},
        {"Space", FKey::Space, FKey::None, FKey::Ctrl_space, FKey::Meta_space},
        {"Home", FKey::Home, FKey::Shift_home, FKey::Ctrl_home, FKey::Meta_home},
        {"End", FKey::End, FKey::Shift_end, FKey::Ctrl_end, FKey::Meta_end},
        {"PgUp", FKey::Page_up, FKey::Shift_page_up, FKey::Ctrl_page_up, FKey::Meta_page_up},
        {"PgDn", FKey::Page_down, FKey::Shift_page_down, FKey::Ctrl_page_down,
         FKey::Meta_page_down},
        {"Up", FKey::Up, FKey::Shift_up, FKey::Ctrl_up, FKey::Meta_up},
        {"Down", FKey::Down, FKey::Shift_down, FKey::Ctrl_down, FKey::Meta_down},
        {"Left", FKey::Left, FKey::Shift_left, FKey::Ctrl_left, FKey::Meta_left},
        {"Right", FKey::Right, FKey::Shift_right, FKey::Ctrl_right, FKey::Meta_right},
    };
    const int modifiers = int(chord.shift) + int(chord.ctrl) + int(chord.alt);
    if (modifiers > 1) return std::nullopt;
    for (const NamedKey& key : kKeys) {
        if (chord.key != key.name) continue;
        const FKey code = chord.shift  ? key.shift
                          : chord.ctrl ? key.ctrl
                          : chord.alt  ? key.alt
                                       : key.plain;
        if (code == FKey::None) return std::nullopt;
        return code;
    }
    return std::nullopt;
}

}  // namespace

std::optional<FKey> ToToolkitKey(const KeyChord& chord) {
    if (chord.key.size() > 1 && chord.key[0] == 'F') {
        return FunctionKey(std::atoi(chord.key.c_str() + 1), chord);
    }
    if (chord.key.size() == 1) return CharacterKey(chord.key[0], chord);
    return NamedKeyCode(chord);
}

std::optional<FKey> ToolkitKeyFromName(std::string_view name) {
    const auto chord = ParseKeyName(name);
    if (!chord) return std::nullopt;
    return ToToolkitKey(*chord);
}

void ExtendKeyMap() {
    // The keyboard looks a key up in this table first, taking the first entry that starts
    // its input; a sequence it does not find waits for more input and is dropped, together
    // with the keys typed after it, when the key timeout passes. Our sequences go first,
    // then the toolkit's own entries (from the terminal's description) that we do not
    // decode ourselves. The table has a fixed size; it has room for both.
    auto& table = finalcut::FKeyMap::getKeyCapMap();
    std::vector<finalcut::FKeyMap::KeyCapMap> entries;
    for (const KeySequence& sequence : TerminalKeySequences()) {
        const auto code = ToToolkitKey(sequence.chord);
        if (!code) continue;
        entries.push_back({*code, sequence.bytes.c_str(), sequence.bytes.size(), "sr"});
    }
    for (const auto& entry : table) {
        if (entry.string == nullptr || entry.length == 0) continue;
        if (DecodeKeySequence(std::string_view(entry.string, entry.length))) continue;
        entries.push_back(entry);
    }
    entries.resize(table.size(), finalcut::FKeyMap::KeyCapMap{FKey::None, nullptr, 0, ""});
    std::copy(entries.begin(), entries.end(), table.begin());
    finalcut::FKeyboard::getInstance().setTermcapMap();
}

}  // namespace sora::ui
