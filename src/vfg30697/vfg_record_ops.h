#pragma once
// Example values, emptied results and the mirroring that keeps the records of the
// two Vfg. 306/97 dialogs describing the same station. kind is 6 or 9; any other
// kind changes nothing.
#include "vfg30697/vfg_records.h"
#include "vfg30697/vfg_state.h"

namespace sora {

// The 20-m example station. Kind 6 keeps its safety distance; kind 9 empties its power.
void SetExampleValues(int kind, VfgState& state);

// Kind 6 empties the safety distance of the kind-6 record. Kind 9 empties the power
// field of the kind-6 record, the field that receives the kind-9 result; the kind-9
// record itself is not changed.
void ClearResultFields(int kind, VfgState& state);

// After a safety-distance calculation: the shared inputs, then the power as the
// maximum power and the safety distance as the distance.
void MirrorToMaxPower(const VfgDistanceRecord& from, VfgMaxPowerRecord& to);

// After a maximum-power calculation: the shared inputs, then the maximum power as the
// power and the distance as the safety distance.
void MirrorToDistance(const VfgMaxPowerRecord& from, VfgDistanceRecord& to);

}  // namespace sora
