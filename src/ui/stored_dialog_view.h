#pragma once
// A dialog read from the resource file, on the screen: its static texts and buttons at
// their classic bounds, centred on the desktop, run modally.
#include <cstdint>

#include "ui/model/stored_objects.h"

namespace sora::ui {

class Application;

// Runs the dialog until a button or Esc closes it; returns the closing button's command,
// cmCancel for Esc.
std::uint16_t ExecStoredDialog(Application& app, const StoredDialog& stored);

}  // namespace sora::ui
