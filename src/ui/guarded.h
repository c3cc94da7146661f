#pragma once
// Every entry from the toolkit into the program is guarded: a key, a click, a timer, a
// button's or menu item's callback all arrive as events at one of our views, and each of
// our views derives through Guarded<>, whose event() catches whatever escapes (also
// exceptions not derived from std::exception) and hands it to the application, which
// shows the German error box. No exception reaches the toolkit's event loop.
//
// After each event one of our views has taken, once the events it set off in turn are
// done, the application's after-event hook runs: it follows focus changes with the status
// line and the command states as they happen. Running it in the middle of a nested event
// would catch the toolkit half-way (a menu that has its focused item but is not shown).
#include <final/final.h>

#include <exception>
#include <functional>

namespace sora::ui {

// Set by the application; without a handler an escaped exception is dropped.
void SetUnexpectedErrorHandler(std::function<void(std::exception_ptr)> handler);
void ReportUnexpectedError(std::exception_ptr error) noexcept;

void SetAfterEventHook(std::function<void()> hook);
// Runs the hook unless it is running already (it may draw, which may send events).
void RunAfterEventHook() noexcept;

// Counts the events being handled; LeaveEvent runs the hook when the outermost one ends.
void EnterEvent() noexcept;
void LeaveEvent() noexcept;

// A nested event loop (a modal view) starts counting afresh, so that the hook runs after
// each of its events too.
class NestedEventLoop {
  public:
    NestedEventLoop() noexcept;
    ~NestedEventLoop();
    NestedEventLoop(const NestedEventLoop&) = delete;
    NestedEventLoop& operator=(const NestedEventLoop&) = delete;

  private:
    int outerDepth_;
};

template <class Action>
void RunGuarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportUnexpectedError(std::current_exception());
    }
}

template <class Base>
class Guarded : public Base {
  public:
    using Base::Base;

  protected:
    bool event(finalcut::FEvent* ev) override {
        bool handled = false;
        EnterEvent();
        RunGuarded([&] { handled = Base::event(ev); });
        LeaveEvent();
        return handled;
    }
};

}  // namespace sora::ui
