#pragma once
// The command shell: the user's shell ($SHELL, else /bin/sh) runs on the terminal as it
// was before the program took it over; afterwards the program takes the terminal back and
// repaints everything.
#include <string>

namespace sora::ui {

// Shows hint above the shell's prompt; returns when the shell has ended.
void RunCommandShell(const std::string& hint);

}  // namespace sora::ui
