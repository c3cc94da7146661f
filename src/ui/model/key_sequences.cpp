/*
 * Builds, once, the table of terminal byte sequences and the key chords they stand for, and looks
 * a complete sequence up in it. BuildSequences expands three small tables (keys ending in a
 * letter, keys ending in "~", and the modifier parameters), giving each key its plain forms and
 * one form per modifier. It then adds the Linux console's function keys and three single cases.
 * TerminalKeySequences keeps the result in a function-local static, and DecodeKeySequence compares
 * whole strings against it.
 */
#include "ui/model/key_sequences.h"

namespace sora::ui {
namespace {

constexpr const char* kCsi = "\x1b[";
constexpr const char* kSs3 = "\x1bO";

// Keys whose xterm sequence ends in a letter: ESC [ X plain (some also ESC O X), and
// ESC [ 1 ; m X with a modifier.
struct LetterKey {
    const char* key;
    char final;
    bool csiPlain;  // ESC [ X without a modifier
    bool ss3Plain;  // ESC O X without a modifier
};

// F1 to F4 have no plain CSI form here: for them only ESC O P to ESC O S and the modified ESC [ 1
// ; m P to S are built.
constexpr LetterKey kLetterKeys[] = {
    {"Up", 'A', true, true},   {"Down", 'B', true, true}, {"Right", 'C', true, true},
    {"Left", 'D', true, true}, {"Home", 'H', true, true}, {"End", 'F', true, true},
    {"F1", 'P', false, true},  {"F2", 'Q', false, true},  {"F3", 'R', false, true},
    {"F4", 'S', false, true},
};

// Keys whose sequence is ESC [ n ~, with a modifier ESC [ n ; m ~.
struct TildeKey {
    const char* key;
    int number;
    bool modifiable;
};

// Home and End appear twice, as 1 and 7 and as 4 and 8; their second numbers, like F1 to F4 under
// 11 to 14, are built only without a modifier.
constexpr TildeKey kTildeKeys[] = {
    {"Home", 1, true}, {"Ins", 2, true},   {"Del", 3, true},  {"End", 4, true},  {"PgUp", 5, true},
    {"PgDn", 6, true}, {"Home", 7, false}, {"End", 8, false}, {"F1", 11, false}, {"F2", 12, false},
    {"F3", 13, false}, {"F4", 14, false},  {"F5", 15, true},  {"F6", 17, true},  {"F7", 18, true},
    {"F8", 19, true},  {"F9", 20, true},   {"F10", 21, true}, {"F11", 23, true}, {"F12", 24, true},
};

struct Modifier {
    int parameter;
    bool shift, ctrl, alt;
};

constexpr Modifier kModifiers[] = {
    {2, true, false, false},
    {3, false, false, true},
    {5, false, true, false},
};

// Without a modifier the chord carries none of Shift, Ctrl or Alt.
KeyChord Chord(const char* key, const Modifier* modifier = nullptr) {
    KeyChord chord;
    chord.key = key;
    if (modifier != nullptr) {
        chord.shift = modifier->shift;
        chord.ctrl = modifier->ctrl;
        chord.alt = modifier->alt;
    }
    return chord;
}

std::vector<KeySequence> BuildSequences() {
    std::vector<KeySequence> sequences;
    for (const LetterKey& key : kLetterKeys) {
        if (key.csiPlain) sequences.push_back({std::string(kCsi) + key.final, Chord(key.key)});
        if (key.ss3Plain) sequences.push_back({std::string(kSs3) + key.final, Chord(key.key)});
        // One sequence per modifier; Ctrl+Up, for example, becomes ESC [ 1 ; 5 A.
        for (const Modifier& modifier : kModifiers) {
            sequences.push_back(
                {std::string(kCsi) + "1;" + std::to_string(modifier.parameter) + key.final,
                 Chord(key.key, &modifier)});
        }
    }
    for (const TildeKey& key : kTildeKeys) {
        const std::string number = std::to_string(key.number);
        // Ins, for example, becomes ESC [ 2 ~ here and, with Shift, ESC [ 2 ; 2 ~ in the loop
        // below.
        sequences.push_back({kCsi + number + "~", Chord(key.key)});
        if (!key.modifiable) continue;
        for (const Modifier& modifier : kModifiers) {
            sequences.push_back({kCsi + number + ";" + std::to_string(modifier.parameter) + "~",
                                 Chord(key.key, &modifier)});
        }
    }
    // The Linux console's F1 to F5.
    const char* const linuxKeys[] = {"F1", "F2", "F3", "F4", "F5"};
    for (int i = 0; i < 5; ++i) {
        // F1 to F5 come as ESC [ [ A to ESC [ [ E, with an extra "[" after the CSI.
        sequences.push_back({std::string(kCsi) + "[" + char('A' + i), Chord(linuxKeys[i])});
    }
    // kModifiers[0] carries Shift and kModifiers[1] Alt, which give Shift+Tab, Alt+Space and
    // Alt+Backspace below.
    const Modifier shift = kModifiers[0];
    const Modifier alt = kModifiers[1];
    sequences.push_back({std::string(kCsi) + "Z", Chord("Tab", &shift)});
    // Alt reaches the program as an ESC in front of the key's own byte.
    sequences.push_back({"\x1b ", Chord("Space", &alt)});
    sequences.push_back({"\x1b\x7f", Chord("Backspace", &alt)});
    return sequences;
}

}  // namespace

const std::vector<KeySequence>& TerminalKeySequences() {
    // Built on the first call only; the language makes the initialisation of a function-local
    // static happen once, even with concurrent first calls.
    static const std::vector<KeySequence> sequences = BuildSequences();
    return sequences;
}

std::optional<KeyChord> DecodeKeySequence(std::string_view bytes) {
    for (const KeySequence& sequence : TerminalKeySequences()) {
        // Only an exact match counts: a sequence cut short, or one with more bytes after it, gives
        // nullopt.
        if (sequence.bytes == bytes) return sequence.chord;
    }
    return std::nullopt;
}

}  // namespace sora::ui
