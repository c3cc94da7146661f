#include "din0848/din_calc.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "din0848/din_field_labels.h"
#include "numeric/field_constants.h"
#include "numeric/format.h"
#include "numeric/number_field.h"
#include "numeric/power.h"
#include "numeric/stored_real.h"

namespace sora {
namespace {

// 10^0.21484 is the power gain of the half-wave dipole (1.64).
constexpr long double kDipoleGainExponent = 0.21484L;

// Factor K of the expected field strength for the isotropic radiator, the half-wave
// dipole and the short monopole, in the order of the antenna-type buttons.
constexpr std::array<long double, 3> kAntennaTypeFactors = {0.173L, 0.222L, 0.3L};

// Why the formulas cannot take an input.
enum class Flaw {
    Negative,         // the root of a negative power has no real value
    NoRadiatedPower,  // the field strength at the safety distance would divide by zero
    OutOfRange,       // a value leaves the range of the stored real type
};

struct InvalidInput {
    const char* label;  // the input field the user has to change
    Flaw flaw;
};
using Verdict = std::optional<InvalidInput>;

const char* FlawText(Flaw flaw) {
    switch (flaw) {
        case Flaw::Negative:
            return "Der Wert darf nicht negativ sein.";
        case Flaw::NoRadiatedPower:
            return "Die Strahlungsleistung wird 0.";
        case Flaw::OutOfRange:
            break;
    }
    return "Die Rechnung verlässt den Zahlenbereich.";
}

// 10^(dB/10), the power ratio of a gain or a loss.
double PowerRatio(long double db) { return Power(10, db / 10); }

// One factor of a product, in powers of ten, and the input it comes from.
struct Factor {
    const char* label;
    long double exponent;
};

// The input to name when a product leaves the number range: the one whose factor takes
// it furthest in that direction (largest above the range, smallest when it vanishes).
const char* Culprit(std::initializer_list<Factor> factors, bool aboveRange) {
    const Factor* culprit = factors.begin();
    for (const Factor& factor : factors) {
        if (aboveRange ? factor.exponent > culprit->exponent
                       : factor.exponent < culprit->exponent) {
            culprit = &factor;
        }
    }
    return culprit->label;
}

// The factors of PS: the power fed into the cable, the cable's loss and the gain over the
// isotropic radiator (Gd and the dipole's gain).
struct RadiatedPowerFactors {
    Factor power;
    Factor loss;
    Factor gain;
};

RadiatedPowerFactors FactorsOf(long double source, const char* sourceLabel,
                               const DinQuantities& q) {
    return {{sourceLabel, source > 0 ? std::log10(source) : 0.0L},
            {kCableLossLabel, -static_cast<long double>(q.L) / 10},
            {kAntennaGainLabel, static_cast<long double>(q.Gd) / 10 + kDipoleGainExponent}};
}

// Gi and L enter 10^((Gi - L)/10) together; only the one of larger magnitude can push
// the ratio out of the number range.
const char* DominantDbLabel(const DinQuantities& q) {
    return std::fabs(q.Gi) >= std::fabs(q.L) ? kAntennaGainLabel : kCableLossLabel;
}

void SetGains(DinQuantities& q) {
    if (q.R == 0) {
        q.Gi = q.G;
        q.Gd = StoreReal(q.G - static_cast<long double>(DipoleGainDb));
    } else {
        q.Gd = q.G;
        q.Gi = StoreReal(q.G + static_cast<long double>(DipoleGainDb));
    }
}

// PA after the feed cable and PS radiated, from the power fed into the cable (P, or
// Pmax in kinds 4 and 5; sourceLabel names the input it comes from). A ratio out of range
// is its own input's fault; a product out of range is the fault of its largest factor.
Verdict SetRadiatedPower(long double source, const char* sourceLabel, DinQuantities& q) {
    const RadiatedPowerFactors factors = FactorsOf(source, sourceLabel, q);
    const double lossRatio = q.L != 0 ? PowerRatio(-q.L) : 1.0;
    if (!FitsStoredReal(lossRatio)) return InvalidInput{kCableLossLabel, Flaw::OutOfRange};
    const long double pa = source * lossRatio;
    if (!FitsStoredReal(pa)) {
        return InvalidInput{Culprit({factors.power, factors.loss}, true), Flaw::OutOfRange};
    }
    q.PA = StoreReal(pa);
    const double gainRatio = PowerRatio(q.Gd);
    if (!FitsStoredReal(gainRatio)) return InvalidInput{kAntennaGainLabel, Flaw::OutOfRange};
    const long double ps = q.PA * gainRatio * Power(10, kDipoleGainExponent);
    if (!FitsStoredReal(ps)) {
        return InvalidInput{Culprit({factors.power, factors.loss, factors.gain}, true),
                            Flaw::OutOfRange};
    }
    q.PS = StoreReal(ps);
    return std::nullopt;
}

// d = sqrt(30 PS) / Eg. Only a limit the user chose can be small enough to push d
// out of range; a negative one gives a negative distance, which the user sees as such.
Verdict SetSafetyDistance(DinQuantities& q) {
    if (q.P < 0) return InvalidInput{kTransmitterPowerLabel, Flaw::Negative};
    if (Verdict invalid = SetRadiatedPower(q.P, kTransmitterPowerLabel, q)) return invalid;
    const long double d = std::sqrt(FarFieldFactor * q.PS) / q.Eg;
    if (!FitsStoredReal(d)) return InvalidInput{kFieldStrengthLabel, Flaw::OutOfRange};
    q.d = StoreReal(d);
    return std::nullopt;
}

// Kind 1: the limit follows from the frequency; the field strength at the safety
// distance and its magnetic part are reported too.
Verdict DistanceForFrequency(DinQuantities& q) {
    q.Eg = LimitFieldStrength(q.f);
    if (Verdict invalid = SetSafetyDistance(q)) return invalid;
    if (q.d == 0) {
        // PS vanished below the number range, taken there by its smallest factor.
        const RadiatedPowerFactors factors = FactorsOf(q.P, kTransmitterPowerLabel, q);
        return InvalidInput{Culprit({factors.power, factors.loss, factors.gain}, false),
                            Flaw::NoRadiatedPower};
    }
    q.Ed = StoreReal(std::sqrt(FarFieldFactor * q.PS) / q.d);
    q.H = StoreReal(q.Ed / FreeSpaceImpedance);
    return std::nullopt;
}

// Kind 2: the limit as entered.
Verdict DistanceForFieldStrength(DinQuantities& q) { return SetSafetyDistance(q); }

// Kind 3: Eg = K sqrt(P/kW 10^((Gi - L)/10)) / (a/km). A negative distance gives a
// negative field strength, shown as such.
Verdict ExpectedFieldStrength(DinQuantities& q) {
    if (q.P < 0) return InvalidInput{kTransmitterPowerLabel, Flaw::Negative};
    if (Verdict invalid = SetRadiatedPower(q.P, kTransmitterPowerLabel, q)) return invalid;
    const double gainRatio = PowerRatio(static_cast<long double>(q.Gi) - q.L);
    if (!FitsStoredReal(gainRatio)) return InvalidInput{DominantDbLabel(q), Flaw::OutOfRange};
    // The radio group offers only the three types.
    const long double k = q.T < kAntennaTypeFactors.size() ? kAntennaTypeFactors[q.T] : 0;
    const long double eg = k * std::sqrt(q.P / 1000.0L * gainRatio) / (q.a / 1000.0L);
    if (!FitsStoredReal(eg)) return InvalidInput{kDistanceLabel, Flaw::OutOfRange};
    q.Eg = StoreReal(eg);
    return std::nullopt;
}

// Pmax = (Eg a)^2 / (30 10^((Gi - L)/10)), then PA and PS from Pmax. Eg and a enter
// only squared, so their signs do not matter. egEntered: Eg is an input (kind 5);
// in kind 4 it is a limit of at most 306 V/m and only the distance can be too large.
Verdict SetMaxPower(DinQuantities& q, bool egEntered) {
    const double gainRatio = PowerRatio(static_cast<long double>(q.Gi) - q.L);
    if (!FitsStoredReal(gainRatio) || gainRatio == 0) {
        return InvalidInput{DominantDbLabel(q), Flaw::OutOfRange};
    }
    const long double product = static_cast<long double>(q.Eg) * q.a;
    const long double square = product * product;
    const long double pmax = square / (FarFieldFactor * gainRatio);
    // Of Eg and a, the larger takes (Eg a)^2 furthest.
    const bool egLarger = egEntered && std::fabs(q.Eg) >= std::fabs(q.a);
    const char* productLabel = egLarger ? kFieldStrengthLabel : kDistanceLabel;
    if (!FitsStoredReal(pmax)) {
        if (FitsStoredReal(square)) return InvalidInput{DominantDbLabel(q), Flaw::OutOfRange};
        return InvalidInput{productLabel, Flaw::OutOfRange};
    }
    q.Pmax = StoreReal(pmax);
    return SetRadiatedPower(q.Pmax, productLabel, q);
}

// Kind 4: the limit follows from the frequency.
Verdict MaxPowerForFrequency(DinQuantities& q) {
    q.Eg = LimitFieldStrength(q.f);
    return SetMaxPower(q, false);
}

// Kind 5: the limit as entered.
Verdict MaxPowerForFieldStrength(DinQuantities& q) { return SetMaxPower(q, true); }

template <typename Record>
struct Conversion {
    std::string Record::*text;
    double DinQuantities::*quantity;
};

// What sets the five kinds apart; the steps around it are the same for all.
template <typename Record>
struct KindPlan {
    std::array<Conversion<Record>, 4> inputs;              // converted in this order
    std::array<double DinQuantities::*, 2> indispensable;  // "Fehlende Eingabe!" when 0
    Verdict (*formulas)(DinQuantities&);
    std::string Record::*secondResult;  // the result text after RadiatedPower
    double DinQuantities::*secondValue;
};

template <typename Record>
void CopyRadioWords(const Record& record, DinQuantities& q) {
    q.R = record.GainReference;
}

void CopyRadioWords(const DinFieldRecord& record, DinQuantities& q) {
    q.R = record.GainReference;
    q.T = record.AntennaType;
}

template <typename Record>
bool Calculate(Record& record, const KindPlan<Record>& plan, DinQuantities& q,
               UserMessages& messages) {
    Record work = record;
    for (const Conversion<Record>& input : plan.inputs) {
        // ParseNumberField has told the user; the record keeps what it had.
        if (ParseNumberField(work.*input.text, q.*input.quantity, messages) != 0) return false;
    }
    CopyRadioWords(work, q);
    if (q.*plan.indispensable[0] == 0 || q.*plan.indispensable[1] == 0) {
        messages.Show(MessageKind::Warning, {"", "Fehlende Eingabe!", "", "", ""});
        record = work;
        return false;
    }
    const DinQuantities converted = q;
    SetGains(q);
    if (const Verdict invalid = plan.formulas(q)) {
        // Nothing computed is kept, so the dialog shows no value that does not exist.
        q = converted;
        work.RadiatedPower.clear();
        (work.*plan.secondResult).clear();
        messages.Show(MessageKind::Warning,
                      {"", "Ungültige Eingabe!", invalid->label, FlawText(invalid->flaw), ""});
        record = work;
        return false;
    }
    work.RadiatedPower = FormatFixed(q.PS, 0);
    work.*plan.secondResult = FormatFixed(q.*plan.secondValue, 0);
    record = work;
    return true;
}

using Q = DinQuantities;

const KindPlan<DinDistanceRecord> kDistancePlan = {
    {{{&DinDistanceRecord::Frequency, &Q::f},
      {&DinDistanceRecord::TransmitterPower, &Q::P},
      {&DinDistanceRecord::AntennaGain, &Q::G},
      {&DinDistanceRecord::CableLoss, &Q::L}}},
    {&Q::f, &Q::P},
    DistanceForFrequency,
    &DinDistanceRecord::SafetyDistance,
    &Q::d,
};

const KindPlan<DinDistanceEgRecord> kDistanceEgPlan = {
    {{{&DinDistanceEgRecord::FieldStrength, &Q::Eg},
      {&DinDistanceEgRecord::TransmitterPower, &Q::P},
      {&DinDistanceEgRecord::AntennaGain, &Q::G},
      {&DinDistanceEgRecord::CableLoss, &Q::L}}},
    {&Q::P, &Q::Eg},
    DistanceForFieldStrength,
    &DinDistanceEgRecord::SafetyDistance,
    &Q::d,
};

const KindPlan<DinFieldRecord> kFieldPlan = {
    {{{&DinFieldRecord::TransmitterPower, &Q::P},
      {&DinFieldRecord::AntennaGain, &Q::G},
      {&DinFieldRecord::CableLoss, &Q::L},
      {&DinFieldRecord::Distance, &Q::a}}},
    {&Q::P, &Q::a},
    ExpectedFieldStrength,
    &DinFieldRecord::ExpectedFieldStrength,
    &Q::Eg,
};

const KindPlan<DinMaxPowerRecord> kMaxPowerPlan = {
    {{{&DinMaxPowerRecord::Frequency, &Q::f},
      {&DinMaxPowerRecord::Distance, &Q::a},
      {&DinMaxPowerRecord::AntennaGain, &Q::G},
      {&DinMaxPowerRecord::CableLoss, &Q::L}}},
    {&Q::f, &Q::a},
    MaxPowerForFrequency,
    &DinMaxPowerRecord::MaxPower,
    &Q::Pmax,
};

const KindPlan<DinMaxPowerEgRecord> kMaxPowerEgPlan = {
    {{{&DinMaxPowerEgRecord::FieldStrength, &Q::Eg},
      {&DinMaxPowerEgRecord::Distance, &Q::a},
      {&DinMaxPowerEgRecord::AntennaGain, &Q::G},
      {&DinMaxPowerEgRecord::CableLoss, &Q::L}}},
    {&Q::Eg, &Q::a},
    MaxPowerForFieldStrength,
    &DinMaxPowerEgRecord::MaxPower,
    &Q::Pmax,
};

}  // namespace

double LimitFieldStrength(double f) {
    if (f < 0.9) return 300;
    if (f < 10) return StoreReal(275.0L / f);
    if (f < 400) return 27.5;
    if (f < 2000) return StoreReal(1.37L * std::sqrt(static_cast<long double>(f)));
    return 61.4;
}

bool CalculateDin(int kind, DinRecords& records, DinQuantities& quantities,
                  UserMessages& messages) {
    quantities = DinQuantities{};
    switch (kind) {
        case 1:
            return Calculate(records.distance, kDistancePlan, quantities, messages);
        case 2:
            return Calculate(records.distanceEg, kDistanceEgPlan, quantities, messages);
        case 3:
            return Calculate(records.field, kFieldPlan, quantities, messages);
        case 4:
            return Calculate(records.maxPower, kMaxPowerPlan, quantities, messages);
        case 5:
            return Calculate(records.maxPowerEg, kMaxPowerEgPlan, quantities, messages);
        default:
            return false;
    }
}

}  // namespace sora
