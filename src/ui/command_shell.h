#pragma once
// The command shell: the user's shell ($SHELL, else /bin/sh) runs on the terminal as it
// was before the program took it over; afterwards the program takes the terminal back and
// repaints everything.
#include <string>
#include <vector>

namespace sora::ui {

// What became of a shell run.
struct ShellRun {
    std::string shell;    // the program that was to run
    int errorNumber = 0;  // 0 when it ran; else the errno of why it could not be started
};

// Shows hint above the shell's prompt; returns when the shell has ended, or at once when
// it cannot be started. A change of the terminal's size meanwhile is taken up afterwards.
ShellRun RunCommandShell(const std::string& hint);

// The lines of the box telling that the shell could not be started (with its name made
// visible text and the German reason).
std::vector<std::string> ShellFailureLines(const ShellRun& run);

}  // namespace sora::ui
