#pragma once
// The limits box "Feldstärkegrenzwerte nach Vfg. 306/97": E_PS and E_HSM of every band as
// the limit tables hold them now, and "O~K~".
#include "ui/application.h"
#include "vfg30697/limit_tables.h"

namespace sora {

// Runs the box modally, centred on the desktop, and returns the command that ended it.
// Ended with "O~K~" (or Enter) the box goes; ended otherwise (Esc) it stays on the desktop
// as an ordinary window until the user closes it, and no longer answers its button.
Command ShowLimitsBox(ui::Application& app, const BandLimits& limits);

}  // namespace sora
