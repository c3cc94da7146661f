#pragma once
// The data records of the two Vfg. 306/97 dialogs (safety distance, kind 6, and
// maximum power, kind 9). Both have the same layout; field 8 and the result differ.
#include <cstdint>
#include <string>

namespace sora {

struct VfgDistanceRecord {
    std::uint16_t Band = 0;           // VfgBand
    std::uint16_t Mode = 0;           // OperatingMode
    std::uint16_t Cable = 0;          // CableType
    std::string CableLength;          // m
    std::string ExtraLoss;            // dB
    std::string AntennaGain;          // in the unit of GainReference
    std::uint16_t GainReference = 0;  // 0 dBi, 1 dBd
    std::string TransmitterPower;     // W
    std::uint16_t Protection = 0;     // ProtectionKind
    std::uint16_t Emission = 0;       // EmissionKind
    std::string SafetyDistance;       // result, m
};

struct VfgMaxPowerRecord {
    std::uint16_t Band = 0;
    std::uint16_t Mode = 0;
    std::uint16_t Cable = 0;
    std::string CableLength;
    std::string ExtraLoss;
    std::string AntennaGain;
    std::uint16_t GainReference = 0;
    std::string Distance;  // m
    std::uint16_t Protection = 0;
    std::uint16_t Emission = 0;
    std::string MaxPower;  // result, W
};

}  // namespace sora
