#pragma once
// Help contexts of the Vfg. 306/97 views: the limits box, the inputs of the two limit
// dialogs, and the controls of the two calculation dialogs (30 to 67).
#include "ui/model/help_contexts.h"

namespace sora {

constexpr HelpCtx hcLimitsBox = 18;
constexpr HelpCtx hcHsmLimitInput = 21;
constexpr HelpCtx hcPsLimitInput = 22;
constexpr HelpCtx hcVfgBand = 30;
constexpr HelpCtx hcVfgMode = 42;
constexpr HelpCtx hcVfgCable = 53;
constexpr HelpCtx hcVfgGainReference = 55;
constexpr HelpCtx hcVfgProtection = 57;
constexpr HelpCtx hcVfgEmission = 59;
constexpr HelpCtx hcVfgCableLength = 61;
constexpr HelpCtx hcVfgExtraLoss = 62;
constexpr HelpCtx hcVfgAntennaGain = 63;
constexpr HelpCtx hcVfgTransmitterPower = 64;
constexpr HelpCtx hcVfgMaxPowerResult = 65;
constexpr HelpCtx hcVfgSafetyDistanceResult = 66;
constexpr HelpCtx hcVfgDistanceInput = 67;

}  // namespace sora
