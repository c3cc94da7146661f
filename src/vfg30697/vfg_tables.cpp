/*
 * Defines the constant tables behind the two Vfg. 306/97 dialogs: radio-button texts, names for
 * the reports, cable loss per band and cable type, and the mode and emission factors. Each array
 * is indexed by the enumerators declared in vfg_tables.h, so an entry's position must match its
 * enumerator. The sizes come from the count constants. Too many initializers fail to compile,
 * while too few leave the trailing elements empty or zero.
 */
#include "vfg30697/vfg_tables.h"

namespace sora {

// Each band text is padded with spaces to six characters, from "160 m " to " 70 cm", so that the
// radio buttons line up.
const std::array<std::string, kBandCount> kBandItems = {"160 m ", " 80 m ", " 40 m ", " 30 m ",
                                                        " 20 m ", " 17 m ", " 15 m ", " 12 m ",
                                                        " 10 m ", "  2 m ", " 70 cm", " 23 cm"};

const std::array<std::string, kModeCount> kModeItems = {"SSB",
                                                        "SSB (mit Sprachprozessor) ",
                                                        "CW ",
                                                        "(A)FSK, RTTY, SSTV ",
                                                        "Abstimmen ",
                                                        "FM ",
                                                        "AM (Modulationsgrad 50 %) ",
                                                        "AM (Modulationsgrad 100 %) ",
                                                        "ATV (AM, mit Bildinhalt) ",
                                                        "ATV (AM, Schwarzbild) ",
                                                        "ATV (FM) "};

const std::array<std::string, kCableTypeCount> kCableItems = {"RG58", " RG213"};
// "HSM-Träger" is padded with four spaces to the 14 characters of "Personenschutz".
const std::array<std::string, kProtectionKindCount> kProtectionItems = {"Personenschutz",
                                                                        "HSM-Träger    "};
const std::array<std::string, kEmissionKindCount> kEmissionItems = {"3-min-Aussendung",
                                                                    "normaler Betrieb"};
const std::array<std::string, kGainReferenceCount> kGainReferenceItems = {" dBi ", " dBd"};

// These are the printed forms of the mode texts, without the trailing spaces that the radio-button
// texts carry.
const std::array<std::string, kModeCount> ModeNames = {"SSB",
                                                       "SSB (mit Sprachprozessor)",
                                                       "CW",
                                                       "(A)FSK, RTTY, SSTV",
                                                       "Abstimmen",
                                                       "FM",
                                                       "AM (Modulationsgrad 50 %)",
                                                       "AM (Modulationsgrad 100 %)",
                                                       "ATV (AM, mit Bildinhalt)",
                                                       "ATV (AM, mit Schwarzbild)",
                                                       "ATV (FM)"};

// These are shorter mode names for narrow columns, each at most 20 characters; "ATV
// (AM,m.Schwarzb.)" is the longest.
const std::array<std::string, kModeCount> ModeShortNames = {"SSB",
                                                            "SSB (Sprachproz.)",
                                                            "CW",
                                                            "(A)FSK, RTTY, SSTV",
                                                            "Abstimmen",
                                                            "FM",
                                                            "AM (Mod.grad 50 %)",
                                                            "AM (Mod.grad 100 %)",
                                                            "ATV (AM,m.Bildinh.)",
                                                            "ATV (AM,m.Schwarzb.)",
                                                            "ATV (FM)"};

// The printed cable and emission names drop the padding that the radio texts use.
const std::array<std::string, kCableTypeCount> CableNames = {"RG58", "RG213"};
const std::array<std::string, kEmissionKindCount> EmissionNames = {"3-min-Aussendung",
                                                                   "normaler Betrieb"};

// There is one row per VfgBand in enum order, with columns for RG58 and RG213, in dB per 100 m. In
// every row RG58 loses more than RG213, and both columns rise from 160 m to 23 cm. For example,
// the example station's 25 m of RG213 on 20 m is a quarter of 2.32, which gives 0.58 dB.
const std::array<std::array<double, kCableTypeCount>, kBandCount> CableLossTable = {{
    {1.98, 0.27},    // 160 m
    {2.78, 0.74},    // 80 m
    {3.86, 1.37},    // 40 m
    {4.63, 1.82},    // 30 m
    {5.48, 2.32},    // 20 m
    {6.19, 2.73},    // 17 m
    {6.71, 3.03},    // 15 m
    {7.26, 3.36},    // 12 m
    {7.79, 3.67},    // 10 m
    {17.51, 9.35},   // 2 m
    {30.22, 16.78},  // 70 cm
    {51.82, 29.41},  // 23 cm
}};

// This is Cmode, indexed by OperatingMode. It is a factor in the weighting that PowerForDistance
// divides the needed EIRP by. For example, SSB with processor (0.5) in normal operation (C3min 1)
// halves the weighting and so doubles the allowed power compared with a factor of 1.
const std::array<double, kModeCount> ModeFactorTable = {0.2, 0.5, 0.4, 1,   1, 1,
                                                        0.5, 0.3, 0.6, 0.8, 1};
// This is C3min, indexed by EmissionKind. A 3-minute emission multiplies the weighting by 0.5,
// while normal operation leaves it as it is.
const std::array<double, kEmissionKindCount> EmissionFactorTable = {0.5, 1};

}  // namespace sora
