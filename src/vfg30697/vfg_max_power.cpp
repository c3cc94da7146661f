#include <limits>

#include "numeric/field_constants.h"
#include "numeric/format.h"
#include "numeric/power.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_calc_steps.h"
#include "vfg30697/vfg_messages.h"
#include "vfg30697/vfg_record_ops.h"
#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

using L = long double;

// The power whose field at distance d just reaches the limit: (d E)^2 / 30 is the
// EIRP needed, divided by everything that weighs the power on its way to it. The
// distance enters squared, so a negative one gives the same power.
L PowerForDistance(L d, const VfgQuantities& q) {
    const L eirp = (d * q.AppliedLimit) * (d * q.AppliedLimit) / FarFieldFactor;
    const L weighting = L{q.Cmode} * q.C3min * q.LossFactor * Power(10, L{q.AntennaGain} / 10);
    // A loss so large that nothing reaches the antenna would need an unlimited power.
    if (weighting == 0) return std::numeric_limits<L>::infinity();
    return eirp / weighting;
}

bool FindPower(L d, VfgQuantities& q) {
    return StoreLosses(q) && StoreStep(q.TransmitterPower, PowerForDistance(d, q)) && StoreEirp(q);
}

}  // namespace

bool CalculateVfgMaxPower(VfgState& state, const BandLimits& limits, UserMessages& messages) {
    VfgQuantities& q = state.quantities;
    VfgMaxPowerRecord& work = state.maxPowerWork;
    if (!StartVfgCalculation(kVfgMaxPowerKind, state, limits, messages)) return false;
    if (!FindPower(state.distanceInput, q)) {
        StopOutOfRange(kVfgMaxPowerKind, state, messages);
        return false;
    }
    q.Distance = state.distanceInput;
    work.Distance = FormatFixed(q.Distance, 3);
    if (!FieldAtDistance(q)) {
        StopOutOfRange(kVfgMaxPowerKind, state, messages);
        return false;
    }

    if (q.EIRP < EirpThreshold) {
        messages.Show(MessageKind::Information, kVfgEirpBelowThresholdLines);
    }
    if (NoPacemakerLimit(work.Protection, q)) {
        messages.Show(MessageKind::Information, kVfgNoHsmLimitLines);
        work.MaxPower = "------";
    } else {
        // Without a limit for persons the power found is 0 and the field stays empty.
        if (NoPersonsLimit(work.Protection, q)) {
            messages.Show(MessageKind::Error, kVfgNoPersonsLimitLines);
        }
        work.MaxPower = FormatFixed(q.TransmitterPower, 3);
    }

    state.maxPower = work;
    MirrorToDistance(state.maxPower, state.distance);
    ShowPacemakerNotes(work.Mode, work.Protection, work.Emission, messages);
    return true;
}

}  // namespace sora
