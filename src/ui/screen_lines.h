#pragma once
// Switching the number of screen lines. A terminal only changes its size where it accepts
// the request (xterm's window operations); the layout always follows the real size.

namespace sora::ui {

// Asks the terminal for 50 lines when it shows fewer than 43, else for 25.
void ToggleScreenLines();

}  // namespace sora::ui
