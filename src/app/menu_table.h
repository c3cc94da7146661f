#pragma once
// The menu bar: five entries, every submenu and item with its text, key text, key,
// command and help context.
#include "ui/model/menu_def.h"

namespace sora {

ui::MenuBarDef CalcMenuBar();

}  // namespace sora
