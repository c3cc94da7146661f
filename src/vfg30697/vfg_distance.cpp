#include "numeric/format.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_calc_steps.h"
#include "vfg30697/vfg_messages.h"
#include "vfg30697/vfg_record_ops.h"
#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

// The distance at which the field of the EIRP falls to a positive limit, and the
// field there. Without an EIRP the distance is 0 and the field stays 0.
bool DistanceForPositiveLimit(VfgQuantities& q) {
    if (q.AppliedLimit <= 0) return true;
    return StoreStep(q.Distance, FieldDistanceProduct(q) / q.AppliedLimit) && FieldAtDistance(q);
}

}  // namespace

bool CalculateVfgDistance(VfgState& state, const BandLimits& limits, UserMessages& messages) {
    VfgQuantities& q = state.quantities;
    VfgDistanceRecord& work = state.distanceWork;
    if (!StartVfgCalculation(kVfgDistanceKind, state, limits, messages)) return false;
    if (!StoreLosses(q) || !StoreEirp(q) || !DistanceForPositiveLimit(q)) {
        StopOutOfRange(kVfgDistanceKind, state, messages);
        return false;
    }

    if (NoPacemakerLimit(work.Protection, q)) {
        messages.Show(MessageKind::Information, kVfgNoHsmLimitLines);
        work.SafetyDistance = "------";
    } else if (NoPersonsLimit(work.Protection, q)) {
        // Nothing to divide by: no distance, and none left over from before either.
        messages.Show(MessageKind::Error, kVfgNoPersonsLimitLines);
        q.Distance = 0;
        work.SafetyDistance.clear();
    } else {
        // A negative limit (possible through the limit dialogs) gives a negative distance.
        if (!StoreStep(q.Distance, FieldDistanceProduct(q) / q.AppliedLimit)) {
            StopOutOfRange(kVfgDistanceKind, state, messages);
            return false;
        }
        work.SafetyDistance = FormatFixed(q.Distance, 3);
    }

    state.distance = work;
    MirrorToMaxPower(state.distance, state.maxPower);
    ShowPacemakerNotes(work.Mode, work.Protection, work.Emission, messages);
    if (q.EIRP < EirpThreshold) {
        messages.Show(MessageKind::Information, kVfgEirpBelowThresholdLines);
    }
    return true;
}

}  // namespace sora
