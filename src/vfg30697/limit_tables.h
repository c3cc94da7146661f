#pragma once
// The per-band field-strength limits of Vfg. 306/97 and the texts they come from,
// as read from the limits file at start-up and changed in the limit dialogs.
#include <array>
#include <string>

#include "vfg30697/vfg_tables.h"

namespace sora {

struct LimitTables {
    std::array<double, kBandCount> E_PS{};   // V/m, limit for persons
    std::array<double, kBandCount> E_HSM{};  // V/m, limit for pacemaker wearers; 0 = none
};

// The texts the limits were last taken from; the file is always rewritten from these.
struct LimitTexts {
    std::array<std::string, kBandCount> PsLimitText;
    std::array<std::string, kBandCount> HsmLimitText;
};

// Everything the limits file holds per band, program-wide for the whole run.
struct BandLimits {
    LimitTables tables;
    LimitTexts texts;
    std::array<std::string, kBandCount> FrequencyText;  // "14.000 - 14.350", at most 17 characters
    std::array<std::string, kBandCount> BandLabel;      // exactly as read, 7 characters
};

}  // namespace sora
