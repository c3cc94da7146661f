/*
 * Turns the dialog's text fields into numbers in state.quantities and looks up the band, mode,
 * cable and emission tables. Each kind copies its saved record into its work record and converts
 * its own field first. ConvertSharedFields then converts extra loss, cable length and gain. The
 * first refused field returns its error position and ends the load, so the table lookups run only
 * when every field converted. LoadVfgInputs picks the kind's loader.
 */
#include "numeric/field_constants.h"
#include "numeric/number_field.h"
#include "numeric/stored_real.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_messages.h"
#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

// Extra loss, cable length and gain, in this order, after the kind's own field.
template <typename Record>
int ConvertSharedFields(Record& work, VfgQuantities& q, UserMessages& messages) {
    // ParseNumberField gives a positive error position on refusal; the fields after it stay
    // unconverted.
    if (const int pos = ParseNumberField(work.ExtraLoss, q.ExtraLoss, messages); pos > 0) {
        return pos;
    }
    if (const int pos = ParseNumberField(work.CableLength, q.CableLength, messages); pos > 0) {
        return pos;
    }
    return ParseNumberField(work.AntennaGain, q.AntennaGain, messages);
}

template <typename Record>
void LookUpTables(const Record& work, const BandLimits& limits, VfgQuantities& q) {
    q.GainReference = work.GainReference;
    // A gain given in dBd becomes dBi by adding DipoleGainDb, and is stored rounded like every
    // other quantity.
    if (q.GainReference == GainDbd) {
        q.AntennaGain = StoreReal(static_cast<long double>(q.AntennaGain) + DipoleGainDb);
    }
    // The band, cable, mode and emission values are the radio clusters' selected indices, and they
    // index the tables directly.
    q.CableName = CableNames[work.Cable];
    q.FrequencyText = limits.FrequencyText[work.Band];
    q.BandLimitPS = limits.tables.E_PS[work.Band];
    q.BandLimitHSM = limits.tables.E_HSM[work.Band];
    q.CableLossPer100m = CableLossTable[work.Band][work.Cable];
    // Any protection other than ProtectPersons applies the HSM limit.
    q.AppliedLimit = work.Protection == ProtectPersons ? q.BandLimitPS : q.BandLimitHSM;
    q.Cmode = ModeFactorTable[work.Mode];
    q.ModeName = ModeNames[work.Mode];
    q.ModeShortName = ModeShortNames[work.Mode];
    q.C3min = EmissionFactorTable[work.Emission];
    q.EmissionName = EmissionNames[work.Emission];
}

int LoadDistanceInputs(VfgState& state, const BandLimits& limits, UserMessages& messages) {
    VfgDistanceRecord& work = state.distanceWork;
    VfgQuantities& q = state.quantities;
    // Converting works on a copy, so a refused field leaves the saved record as it was.
    work = state.distance;
    if (const int pos = ParseNumberField(work.TransmitterPower, q.TransmitterPower, messages);
        pos > 0) {
        return pos;
    }
    // A negative power has no field strength (its square root does not exist); it is
    // refused like a text that is not a number, and the field reads as 0.
    if (q.TransmitterPower < 0) {
        // Zeroed so that a refused power does not reach any later step.
        q.TransmitterPower = 0;
        messages.Show(MessageKind::Warning, kVfgNegativePowerLines);
        return 1;
    }
    if (const int pos = ConvertSharedFields(work, q, messages); pos > 0) return pos;
    LookUpTables(work, limits, q);
    return 0;
}

int LoadMaxPowerInputs(VfgState& state, const BandLimits& limits, UserMessages& messages) {
    VfgMaxPowerRecord& work = state.maxPowerWork;
    VfgQuantities& q = state.quantities;
    work = state.maxPower;
    // Kind 9's distance goes into state.distanceInput rather than into the quantities.
    if (const int pos = ParseNumberField(work.Distance, state.distanceInput, messages); pos > 0) {
        return pos;
    }
    if (const int pos = ConvertSharedFields(work, q, messages); pos > 0) return pos;
    LookUpTables(work, limits, q);
    return 0;
}

}  // namespace

int LoadVfgInputs(int kind, VfgState& state, const BandLimits& limits, UserMessages& messages) {
    // Any kind other than kVfgDistanceKind loads the maximum-power inputs.
    return kind == kVfgDistanceKind ? LoadDistanceInputs(state, limits, messages)
                                    : LoadMaxPowerInputs(state, limits, messages);
}

}  // namespace sora
