/*
 * Steps that both calculations share, each working on state.quantities. StartVfgCalculation zeroes
 * the outputs and loads the inputs. StoreLosses and then StoreEirp carry the power through to the
 * EIRP, and FieldAtDistance turns the EIRP and a distance into E and H. Every quantity goes
 * through StoreStep, so the first one out of range stops its && chain, becomes 0 and leaves the
 * later members untouched.
 */
#include "vfg30697/vfg_calc_steps.h"

#include <cmath>

#include "numeric/field_constants.h"
#include "numeric/power.h"
#include "numeric/stored_real.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_messages.h"
#include "vfg30697/vfg_record_ops.h"
#include "vfg30697/vfg_tables.h"

namespace sora {

bool StartVfgCalculation(int kind, VfgState& state, const BandLimits& limits,
                         UserMessages& messages) {
    VfgQuantities& q = state.quantities;
    // Zeroed before loading, so a refused input leaves no EIRP or field from an earlier run.
    q.EIRP = q.FieldE = q.FieldH = 0;
    // A positive result is the error position of the first refused field; 0 means every field was
    // converted.
    if (LoadVfgInputs(kind, state, limits, messages) > 0) {
        ClearResultFields(kind, state);
        return false;
    }
    return true;
}

bool StoreStep(double& member, long double value) {
    if (!FitsStoredReal(value)) {
        member = 0;
        return false;
    }
    member = StoreReal(value);
    return true;
}

bool StoreLosses(VfgQuantities& q) {
    using L = long double;
    // Each step reads the stored, rounded double of the step before. For example, a total loss of
    // 3 dB gives a loss factor of 10^-0.3, about 0.501.
    return StoreStep(q.CableLoss, L{q.CableLength} * q.CableLossPer100m / CableLengthUnit) &&
           StoreStep(q.TotalLoss, L{q.CableLoss} + q.ExtraLoss) &&
           StoreStep(q.LossFactor, Power(10, -L{q.TotalLoss} / 10));
}

bool StoreEirp(VfgQuantities& q) {
    using L = long double;
    // For example, 100 W with Cmode and C3min at 1, a loss factor of 0.5 and a gain of 3 give a
    // mean power of 100 W, 50 W at the antenna, and 50 times 10^0.3, about 100 W, of EIRP.
    return StoreStep(q.MeanPower, L{q.TransmitterPower} * q.Cmode * q.C3min) &&
           StoreStep(q.AntennaPower, L{q.MeanPower} * q.LossFactor) &&
           StoreStep(q.EIRP, L{q.AntennaPower} * Power(10, L{q.AntennaGain} / 10));
}

long double FieldDistanceProduct(const VfgQuantities& q) {
    return std::sqrt(FarFieldFactor * q.EIRP);
}

bool FieldAtDistance(VfgQuantities& q) {
    // At distance 0 both fields keep the 0 set by StartVfgCalculation.
    if (q.Distance == 0) return true;
    return StoreStep(q.FieldE, FieldDistanceProduct(q) / q.Distance) &&
           StoreStep(q.FieldH, q.FieldE / FreeSpaceImpedance);
}

void StopOutOfRange(int kind, VfgState& state, UserMessages& messages) {
    VfgQuantities& q = state.quantities;
    q.EIRP = q.FieldE = q.FieldH = 0;
    messages.Show(MessageKind::Error, kVfgOutOfRangeLines);
    ClearResultFields(kind, state);
}

bool NoPacemakerLimit(std::uint16_t protection, const VfgQuantities& q) {
    // A band limit of 0 is how the tables mark a band with no such limit.
    return protection == ProtectPacemakerWearers && q.BandLimitHSM == 0;
}

bool NoPersonsLimit(std::uint16_t protection, const VfgQuantities& q) {
    return protection == ProtectPersons && q.BandLimitPS == 0;
}

void ShowPacemakerNotes(std::uint16_t mode, std::uint16_t protection, std::uint16_t emission,
                        UserMessages& messages) {
    if (protection != ProtectPacemakerWearers) return;
    if (mode != ModeTuning) messages.Show(MessageKind::Information, kVfgHsmModeLines);
    if (emission == Emission3Min) messages.Show(MessageKind::Information, kVfgHsmIntervalLines);
}

}  // namespace sora
