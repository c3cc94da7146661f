#pragma once
// The data records of the five DIN VDE 0848 dialogs. Field order is the insertion
// order of the dialog's data-carrying controls: texts (at most 15 characters) for
// input lines, a word holding the chosen index for a group of radio buttons.
#include <cstdint>
#include <string>

namespace sora {

// Kind 1: safety distance with the limit taken from the frequency.
struct DinDistanceRecord {
    std::string Frequency;            // MHz
    std::string TransmitterPower;     // W
    std::string AntennaGain;          // dB
    std::string CableLoss;            // dB
    std::uint16_t GainReference = 0;  // 0 over the isotropic radiator, 1 over the dipole
    std::string RadiatedPower;        // result, W
    std::string SafetyDistance;       // result, m
};

// Kind 2: safety distance for a chosen limit field strength.
struct DinDistanceEgRecord {
    std::string FieldStrength;  // V/m
    std::string TransmitterPower;
    std::string AntennaGain;
    std::string CableLoss;
    std::uint16_t GainReference = 0;
    std::string RadiatedPower;
    std::string SafetyDistance;
};

// Kind 3: expected equivalent field strength at a distance.
struct DinFieldRecord {
    std::string TransmitterPower;
    std::string AntennaGain;
    std::string CableLoss;
    std::string Distance;  // m
    std::uint16_t GainReference = 0;
    std::uint16_t AntennaType = 0;  // 0 isotropic, 1 half-wave dipole, 2 short monopole
    std::string RadiatedPower;
    std::string ExpectedFieldStrength;  // result, V/m
};

// Kind 4: largest transmitter power with the limit taken from the frequency.
struct DinMaxPowerRecord {
    std::string Frequency;
    std::string Distance;
    std::string AntennaGain;
    std::string CableLoss;
    std::uint16_t GainReference = 0;
    std::string RadiatedPower;
    std::string MaxPower;  // result, W
};

// Kind 5: largest transmitter power for a chosen limit field strength.
struct DinMaxPowerEgRecord {
    std::string FieldStrength;
    std::string Distance;
    std::string AntennaGain;
    std::string CableLoss;
    std::uint16_t GainReference = 0;
    std::string RadiatedPower;
    std::string MaxPower;
};

// The five records, program-wide for the whole run.
struct DinRecords {
    DinDistanceRecord distance;      // kind 1
    DinDistanceEgRecord distanceEg;  // kind 2
    DinFieldRecord field;            // kind 3
    DinMaxPowerRecord maxPower;      // kind 4
    DinMaxPowerEgRecord maxPowerEg;  // kind 5
};

}  // namespace sora
