/*
 * Sets the example station, empties result fields, and copies inputs between the kind-6 and kind-9
 * records of VfgState so that both dialogs show one station. The two templates work on either
 * record type because both records carry the nine shared inputs under the same names. Only the
 * eighth field and the result are handled per kind. A kind other than 6 or 9 falls through every
 * branch and leaves the state unchanged.
 */
#include "vfg30697/vfg_record_ops.h"

#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

// Both records share every field but the eighth and the result.
template <typename Record>
void SetSharedExampleValues(Record& record) {
    record.Band = Band20m;
    record.Mode = ModeSsbProcessor;
    record.Cable = CableRg213;
    // These inputs are stored as text, the way the dialog input fields hold them, and are not
    // numbers.
    record.CableLength = "25";
    record.ExtraLoss = "0.2";
    record.AntennaGain = "7.7";
    record.GainReference = GainDbi;
    record.Protection = ProtectPersons;
    record.Emission = EmissionNormal;
}

template <typename From, typename To>
void CopySharedInputs(const From& from, To& to) {
    to.Band = from.Band;
    to.Mode = from.Mode;
    to.Cable = from.Cable;
    to.CableLength = from.CableLength;
    to.ExtraLoss = from.ExtraLoss;
    to.AntennaGain = from.AntennaGain;
    to.GainReference = from.GainReference;
    to.Protection = from.Protection;
    to.Emission = from.Emission;
}

}  // namespace

void SetExampleValues(int kind, VfgState& state) {
    if (kind == kVfgDistanceKind) {
        SetSharedExampleValues(state.distance);
        state.distance.TransmitterPower = "100";
    } else if (kind == kVfgMaxPowerKind) {
        SetSharedExampleValues(state.maxPower);
        // 3.124 m is the safety distance that the kind-6 example gives for its 100 W. So the two
        // examples describe the same station, and the kind-9 result is left empty until it is
        // calculated.
        state.maxPower.Distance = "3.124";
        state.maxPower.MaxPower.clear();
    }
}

void ClearResultFields(int kind, VfgState& state) {
    if (kind == kVfgDistanceKind) {
        state.distance.SafetyDistance.clear();
    } else if (kind == kVfgMaxPowerKind) {
        state.distance.TransmitterPower.clear();
    }
}

void MirrorToMaxPower(const VfgDistanceRecord& from, VfgMaxPowerRecord& to) {
    CopySharedInputs(from, to);
    to.MaxPower = from.TransmitterPower;
    to.Distance = from.SafetyDistance;
}

void MirrorToDistance(const VfgMaxPowerRecord& from, VfgDistanceRecord& to) {
    CopySharedInputs(from, to);
    // The result of one calculation becomes the input of the other. A power found here opens the
    // kind-6 dialog as its transmitter power.
    to.TransmitterPower = from.MaxPower;
    to.SafetyDistance = from.Distance;
}

}  // namespace sora
