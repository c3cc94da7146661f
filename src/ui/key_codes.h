#pragma once
// The toolkit's key codes for the program's key names, and the one key the toolkit's key
// map lacks: Alt+Backspace.
#include <final/final.h>

#include <optional>
#include <string_view>

#include "ui/model/key_names.h"

namespace sora::ui {

// Alt+Backspace as it arrives once ExtendKeyMap has run (the terminal sends ESC DEL).
inline constexpr finalcut::FKey kAltBackspace = static_cast<finalcut::FKey>(0x020000e0 + 0x7f);

std::optional<finalcut::FKey> ToToolkitKey(const KeyChord& chord);

// ToToolkitKey of ParseKeyName(name).
std::optional<finalcut::FKey> ToolkitKeyFromName(std::string_view name);

// Teaches the keyboard the sequence ESC DEL for Alt+Backspace. Call after the
// toolkit's application object exists.
void ExtendKeyMap();

}  // namespace sora::ui
