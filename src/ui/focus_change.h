#pragma once
// Moving the focus to a control the way Tab does. The toolkit's own setFocus sends no
// focus events, so a control that reacts to them (an input line selects its text when it
// gets the focus) would miss the move.
#include <final/final.h>

namespace sora::ui {

void MoveFocusTo(finalcut::FWidget* target);

}  // namespace sora::ui
