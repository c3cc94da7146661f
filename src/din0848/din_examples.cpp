/*
 * Fills the five DIN VDE 0848 records with fixed example inputs and empties their result texts.
 * SetExampleValues picks the record by kind and writes that kind's own inputs directly. It writes
 * the antenna inputs common to all five through SetAntennaExample, then hands kinds 1 to 3 to
 * ClearResultFields.
 */
#include "din0848/din_examples.h"

namespace sora {

namespace {

// Takes any record with AntennaGain, CableLoss and GainReference, which all five kinds have;
// gainReference 0 means gain over the isotropic radiator, 1 over the dipole.
template <typename Record>
void SetAntennaExample(Record& record, const char* antennaGain, const char* cableLoss,
                       std::uint16_t gainReference) {
    record.AntennaGain = antennaGain;
    record.CableLoss = cableLoss;
    record.GainReference = gainReference;
}

}  // namespace

void SetExampleValues(int kind, DinRecords& records) {
    switch (kind) {
        case 1:
            records.distance.Frequency = "14";
            records.distance.TransmitterPower = "100";
            SetAntennaExample(records.distance, "7.7", "0.78", 0);
            break;
        case 2:
            records.distanceEg.FieldStrength = "10";
            records.distanceEg.TransmitterPower = "100";
            SetAntennaExample(records.distanceEg, "7.7", "0.78", 0);
            break;
        case 3:
            records.field.TransmitterPower = "100";
            records.field.Distance = "5";
            // The kind 3 example uses a dipole as antenna type, and its 3 dB gain is also given
            // over the dipole (gain reference 1).
            records.field.AntennaType = 1;
            SetAntennaExample(records.field, "3", "1", 1);
            break;
        case 4:
            records.maxPower.Frequency = "14";
            records.maxPower.Distance = "5";
            SetAntennaExample(records.maxPower, "3", "1", 0);
            break;
        case 5:
            records.maxPowerEg.FieldStrength = "10";
            records.maxPowerEg.Distance = "5";
            SetAntennaExample(records.maxPowerEg, "3", "1", 0);
            break;
        default:
            // Unknown kinds return here, so they also skip the clearing below.
            return;
    }
    if (kind <= 3) ClearResultFields(kind, records);
}

// Unknown kinds fall to the default and leave every record untouched; input fields are never
// cleared here.
void ClearResultFields(int kind, DinRecords& records) {
    switch (kind) {
        case 1:
            records.distance.RadiatedPower.clear();
            records.distance.SafetyDistance.clear();
            break;
        case 2:
            records.distanceEg.RadiatedPower.clear();
            records.distanceEg.SafetyDistance.clear();
            break;
        case 3:
            records.field.RadiatedPower.clear();
            records.field.ExpectedFieldStrength.clear();
            break;
        case 4:
            records.maxPower.RadiatedPower.clear();
            records.maxPower.MaxPower.clear();
            break;
        case 5:
            records.maxPowerEg.RadiatedPower.clear();
            records.maxPowerEg.MaxPower.clear();
            break;
        default:
            break;
    }
}

}  // namespace sora
