#include "ui/guarded.h"

#include <utility>

namespace sora::ui {
namespace {

std::function<void(std::exception_ptr)>& ErrorHandler() {
    static std::function<void(std::exception_ptr)> handler;
    return handler;
}

std::function<void()>& AfterEventHook() {
    static std::function<void()> hook;
    return hook;
}

bool hookRunning = false;
int eventDepth = 0;
bool reporting = false;

}  // namespace

void SetUnexpectedErrorHandler(std::function<void(std::exception_ptr)> handler) {
    ErrorHandler() = std::move(handler);
}

void ReportUnexpectedError(std::exception_ptr error) noexcept {
    // An error while the box for an earlier one is being shown is not shown again.
    if (reporting || !ErrorHandler()) return;
    reporting = true;
    try {
        ErrorHandler()(std::move(error));
    } catch (...) {
        // Nothing more can be done; the program goes on.
    }
    reporting = false;
}

void SetAfterEventHook(std::function<void()> hook) { AfterEventHook() = std::move(hook); }

void RunAfterEventHook() noexcept {
    if (hookRunning || !AfterEventHook()) return;
    hookRunning = true;
    RunGuarded(AfterEventHook());
    hookRunning = false;
}

void EnterEvent() noexcept { ++eventDepth; }

void LeaveEvent() noexcept {
    if (--eventDepth == 0) RunAfterEventHook();
}

NestedEventLoop::NestedEventLoop() noexcept : outerDepth_(eventDepth) { eventDepth = 0; }

NestedEventLoop::~NestedEventLoop() { eventDepth = outerDepth_; }

}  // namespace sora::ui
