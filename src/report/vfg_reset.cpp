/*
 * Empties both Vfg. 306/97 results and the sheet rows, then refills both records with example
 * values.
 */
#include "report/vfg_reset.h"

#include "vfg30697/vfg_record_ops.h"

namespace sora {

void ResetVfgDialogs(VfgState& state, SheetDistances& sheet) {
    ClearResultFields(kVfgDistanceKind, state);
    ClearResultFields(kVfgMaxPowerKind, state);
    ClearSheetDistances(sheet);
    SetExampleValues(kVfgDistanceKind, state);
    SetExampleValues(kVfgMaxPowerKind, state);
}

}  // namespace sora
