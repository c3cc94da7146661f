#pragma once
// The desktop gadgets: calendar, character table and pocket calculator. Each call opens a
// new non-modal window on the desktop (parent: the application's main widget), shows and
// activates it and returns it. The window carries helpCtx and belongs to the toolkit: it
// is deleted after it has been closed. Keys a gadget does not use go on to the
// application, so its shortcut keys keep working while a gadget has the focus.
#include <cstdint>

#include "platform/clock.h"

namespace finalcut {
class FDialog;
class FWidget;
}  // namespace finalcut

namespace sora::ui {

// The clock gives "today"; it must outlive the window.
finalcut::FDialog* OpenCalendarWindow(finalcut::FWidget* parent, std::uint16_t helpCtx,
                                      const Clock& clock = TheSystemClock());

finalcut::FDialog* OpenAsciiTableWindow(finalcut::FWidget* parent, std::uint16_t helpCtx);

finalcut::FDialog* OpenCalculatorWindow(finalcut::FWidget* parent, std::uint16_t helpCtx);

}  // namespace sora::ui
