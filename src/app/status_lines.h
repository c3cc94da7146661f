#pragma once
// The status lines the program builds itself. The normal one, "STATUS", is a stored
// object of the resource file; the built-in one stands in when that cannot be loaded.
#include "ui/model/status_line_def.h"

namespace sora {

// While a help window is open.
ui::StatusLineDef HelpStatusLine();

// While a calculation dialog is open.
ui::StatusLineDef DialogStatusLine();

// When "STATUS" cannot be loaded: help and the way out, so that nobody is stranded.
ui::StatusLineDef BuiltInStatusLine();

}  // namespace sora
