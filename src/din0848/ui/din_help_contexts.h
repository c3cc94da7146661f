#pragma once
// Help contexts of the controls of the DIN VDE 0848 dialogs (90 to 103).
#include "ui/model/help_contexts.h"

namespace sora {

constexpr HelpCtx hcDinFrequency = 90;
constexpr HelpCtx hcDinTransmitterPower = 91;
constexpr HelpCtx hcDinAntennaGain = 92;
constexpr HelpCtx hcDinCableLoss = 93;
constexpr HelpCtx hcDinGainReference = 94;
constexpr HelpCtx hcDinRadiatedPower = 96;
constexpr HelpCtx hcDinSafetyDistance = 97;
constexpr HelpCtx hcDinAntennaType = 98;
constexpr HelpCtx hcDinDistance = 101;
constexpr HelpCtx hcDinMaxPower = 102;
constexpr HelpCtx hcDinFieldStrength = 103;

}  // namespace sora
