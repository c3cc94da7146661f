#include "din0848/din_examples.h"

namespace sora {

void SetExampleValues(int kind, DinRecords& records) {
    switch (kind) {
        case 1: {
            auto& r = records.distance;
            r.Frequency = "14";
            r.TransmitterPower = "100";
            r.AntennaGain = "7.7";
            r.CableLoss = "0.78";
            r.GainReference = 0;
            r.RadiatedPower.clear();
            r.SafetyDistance.clear();
            break;
        }
        case 2: {
            auto& r = records.distanceEg;
            r.FieldStrength = "10";
            r.TransmitterPower = "100";
            r.AntennaGain = "7.7";
            r.CableLoss = "0.78";
            r.GainReference = 0;
            r.RadiatedPower.clear();
            r.SafetyDistance.clear();
            break;
        }
        case 3: {
            auto& r = records.field;
            r.TransmitterPower = "100";
            r.AntennaGain = "3";
            r.CableLoss = "1";
            r.Distance = "5";
            r.GainReference = 1;
            r.AntennaType = 1;
            r.RadiatedPower.clear();
            r.ExpectedFieldStrength.clear();
            break;
        }
        case 4: {
            auto& r = records.maxPower;
            r.Frequency = "14";
            r.Distance = "5";
            r.AntennaGain = "3";
            r.CableLoss = "1";
            r.GainReference = 0;
            break;
        }
        case 5: {
            auto& r = records.maxPowerEg;
            r.FieldStrength = "10";
            r.Distance = "5";
            r.AntennaGain = "3";
            r.CableLoss = "1";
            r.GainReference = 0;
            break;
        }
        default:
            break;
    }
}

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
