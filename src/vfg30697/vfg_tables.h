#pragma once
// The constant tables of the Vfg. 306/97 calculators: the selections of the two
// dialogs (each an index into its table, in the order of the radio buttons) and
// the cable attenuation, mode and emission factors they look up.
#include <array>
#include <cstdint>
#include <string>

namespace sora {

constexpr int kBandCount = 12;
constexpr int kModeCount = 11;
constexpr int kCableTypeCount = 2;
constexpr int kEmissionKindCount = 2;
constexpr int kProtectionKindCount = 2;
constexpr int kGainReferenceCount = 2;

// 160 m to 23 cm; there is no 6-m band, the 2-m band follows the 10-m band.
enum VfgBand : std::uint16_t {
    Band160m,
    Band80m,
    Band40m,
    Band30m,
    Band20m,
    Band17m,
    Band15m,
    Band12m,
    Band10m,
    Band2m,
    Band70cm,
    Band23cm
};
enum OperatingMode : std::uint16_t {
    ModeSsb,
    ModeSsbProcessor,
    ModeCw,
    ModeAfsk,
    ModeTuning,
    ModeFm,
    ModeAm50,
    ModeAm100,
    ModeAtvPicture,
    ModeAtvBlack,
    ModeAtvFm
};
enum CableType : std::uint16_t { CableRg58, CableRg213 };
enum ProtectionKind : std::uint16_t { ProtectPersons, ProtectPacemakerWearers };
enum EmissionKind : std::uint16_t { Emission3Min, EmissionNormal };
enum GainReference : std::uint16_t { GainDbi, GainDbd };

// The bands from 2 m up lie above 50 MHz, where no pacemaker limit is defined.
constexpr bool BandHasHsmLimit(int band) { return band < Band2m; }

// Radio-button texts of the dialogs, in index order, exactly as shown.
extern const std::array<std::string, kBandCount> kBandItems;
extern const std::array<std::string, kModeCount> kModeItems;
extern const std::array<std::string, kCableTypeCount> kCableItems;
extern const std::array<std::string, kProtectionKindCount> kProtectionItems;
extern const std::array<std::string, kEmissionKindCount> kEmissionItems;
extern const std::array<std::string, kGainReferenceCount> kGainReferenceItems;

// Names printed in the result text and the data sheet.
extern const std::array<std::string, kModeCount> ModeNames;
extern const std::array<std::string, kModeCount> ModeShortNames;
extern const std::array<std::string, kCableTypeCount> CableNames;
extern const std::array<std::string, kEmissionKindCount> EmissionNames;

// dB per 100 m of cable, by band and cable type.
extern const std::array<std::array<double, kCableTypeCount>, kBandCount> CableLossTable;
extern const std::array<double, kModeCount> ModeFactorTable;              // Cmode
extern const std::array<double, kEmissionKindCount> EmissionFactorTable;  // C3min

constexpr double CableLengthUnit = 100;  // m, the table's unit
constexpr double EirpThreshold = 10;     // W, below it message D

}  // namespace sora
