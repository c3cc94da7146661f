#pragma once
// The program's own command codes (100 and up), next to the window layer's standard ones.
#include "ui/model/commands.h"

namespace sora {

constexpr Command cmAbout = 100;
constexpr Command cmInfoText = 101;
constexpr Command cmOpenFile = 104;
constexpr Command cmResultText = 105;
constexpr Command cmResetAll = 107;
constexpr Command cmOpenTextFile = 108;
constexpr Command cmProgramInfo = 109;
constexpr Command cmVfgInfo = 110;
constexpr Command cmToggleVideo = 115;
constexpr Command cmCalendar = 119;
constexpr Command cmAsciiTable = 120;
constexpr Command cmCalculator = 121;
constexpr Command cmPrintFile = 122;
constexpr Command cmNewFile = 124;
constexpr Command cmShowClipboard = 125;
constexpr Command cmDinDistance = 131;
constexpr Command cmDinDistanceEg = 132;
constexpr Command cmFieldStrengthEg = 133;
constexpr Command cmDinMaxPower = 134;
constexpr Command cmDinMaxPowerEg = 135;
constexpr Command cmVfgDistance = 136;
constexpr Command cmVfgMaxPower = 137;
// cmCalculate (138), cmReset (139) and cmPrint (140) are the calculation forms' buttons.
constexpr Command cmDataSheet = 141;
constexpr Command cmShowVfgLimits = 142;
constexpr Command cmShowDinLimits = 143;
constexpr Command cmNewHsmLimits = 144;
constexpr Command cmNewPsLimits = 145;

}  // namespace sora
