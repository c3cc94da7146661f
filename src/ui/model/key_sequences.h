#pragma once
// The byte sequences terminals send for the keys the program uses, in every encoding that
// one of the terminals it runs in may send, whatever TERM claims: Home and End as
// ESC [ 1 ~ / ESC [ 4 ~, ESC [ H / ESC [ F and ESC O H / ESC O F; the arrows, Home/End,
// Ins/Del, PgUp/PgDn and F1 to F12 with Shift, Alt or Ctrl in the xterm form
// (ESC [ 1 ; m X and ESC [ n ; m ~, m = 2 Shift, 3 Alt, 5 Ctrl); the function keys of the
// Linux console and of rxvt; Alt+Space and Alt+Backspace.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/key_names.h"

namespace sora::ui {

struct KeySequence {
    std::string bytes;
    KeyChord chord;
};

// Every sequence once; none is the start of another.
const std::vector<KeySequence>& TerminalKeySequences();

// The key a complete sequence stands for; nullopt for anything else.
std::optional<KeyChord> DecodeKeySequence(std::string_view bytes);

}  // namespace sora::ui
