#pragma once
// Everything the two Vfg. 306/97 calculators keep for the whole run. The
// application owns one VfgState; the dialogs of kind 6 and 9 load and store
// `distance` and `maxPower`, the calculations work on the rest.
#include "vfg30697/vfg_quantities.h"
#include "vfg30697/vfg_records.h"

namespace sora {

constexpr int kVfgDistanceKind = 6;  // safety distance for a given power
constexpr int kVfgMaxPowerKind = 9;  // largest power for a given distance

struct VfgState {
    VfgDistanceRecord distance;  // the record of the kind-6 dialog
    VfgMaxPowerRecord maxPower;  // the record of the kind-9 dialog

    // The calculations read and change only these copies and write them back into the
    // records once past the input step; they also tell the reports which band and
    // protection kind the last calculation used.
    VfgDistanceRecord distanceWork;
    VfgMaxPowerRecord maxPowerWork;

    VfgQuantities quantities;
    double distanceInput = 0;  // m, the entered distance of the power calculation
};

}  // namespace sora
