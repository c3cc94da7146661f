#pragma once
// Ending the program from outside: SIGTERM (the system shuts down), SIGINT and SIGHUP (the
// terminal went away). The handler only notes the signal; the program sees it between
// events and ends the way it ends normally, so the terminal is restored and nothing
// that must be saved or deleted is skipped. A second signal while that is under way
// runs the emergency action (signal-safe work only) and ends the process at once.
namespace sora {

void InstallShutdownSignals();

// The signal that asks the program to end; 0 when none came.
int PendingShutdownSignal() noexcept;

// What a second signal does before the process ends: only system calls that are safe
// inside a signal handler. Null for nothing.
void SetEmergencyAction(void (*action)() noexcept) noexcept;

// The exit code of a program ended by a signal: 128 + its number.
inline int ExitCodeForSignal(int signal) { return 128 + signal; }

}  // namespace sora
