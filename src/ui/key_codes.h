#pragma once
// The toolkit's key codes for the program's key names, and the keyboard taught every
// sequence of the terminal key table (ui/model/key_sequences.h).
#include <final/final.h>

#include <optional>
#include <string_view>

#include "ui/model/key_names.h"

namespace sora::ui {

// Alt+Backspace as it arrives once ExtendKeyMap has run (the terminal sends ESC DEL); the
// toolkit has no code of its own for it.
inline constexpr finalcut::FKey kAltBackspace = static_cast<finalcut::FKey>(0x020000e0 + 0x7f);

std::optional<finalcut::FKey> ToToolkitKey(const KeyChord& chord);

// ToToolkitKey of ParseKeyName(name).
std::optional<finalcut::FKey> ToolkitKeyFromName(std::string_view name);

// Teaches the keyboard every sequence of TerminalKeySequences, whatever TERM says. Call
// after the toolkit has set up the terminal.
void ExtendKeyMap();

}  // namespace sora::ui
