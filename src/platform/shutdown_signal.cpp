#include "platform/shutdown_signal.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>

namespace sora {
namespace {

volatile sig_atomic_t pending = 0;
std::atomic<void (*)() noexcept> emergency{nullptr};

void OnShutdownSignal(int signal) {
    if (pending == 0) {
        pending = signal;
        return;
    }
    if (auto* action = emergency.load()) action();
    ::_exit(ExitCodeForSignal(signal));
}

}  // namespace

void InstallShutdownSignals() {
    struct sigaction action {};
    action.sa_handler = OnShutdownSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking wait ends, so the program looks at the signal soon.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int PendingShutdownSignal() noexcept { return pending; }

void SetEmergencyAction(void (*action)() noexcept) noexcept { emergency.store(action); }

}  // namespace sora
