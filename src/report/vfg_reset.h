#pragma once
// The Vfg. 306/97 share of resetting every dialog to its example (start-up and
// "reset all"): both results emptied, the remembered data-sheet distances emptied,
// then both records filled with the example station.
#include "report/data_sheet.h"
#include "vfg30697/vfg_state.h"

namespace sora {

void ResetVfgDialogs(VfgState& state, SheetDistances& sheet);

}  // namespace sora
