#pragma once
// What "~R~echnen" and "Re~s~et" of a calculation dialog do, kind by kind. The dialog
// supplies its data transfer; the steps call the subsystems' calculations and writers.
#include <functional>

#include "app/calc_data.h"
#include "platform/clock.h"
#include "platform/user_messages.h"

namespace sora {

// The dialog's data transfer between its controls and its record.
struct DialogTransfer {
    std::function<void()> getData;  // controls -> record
    std::function<void()> setData;  // record -> controls
};

// The title a Vfg. 306/97 report carries for kind 6 or 9.
const char* VfgReportTitle(int kind);

// cmCalculate: get data, calculate, set data, rewrite the result file (and for kind 6
// the data sheet). A kind without a calculation gets the "Ungültiger Dialog!!!" box.
void CalculateByKind(int kind, CalcData& data, const DialogTransfer& transfer,
                     UserMessages& messages, const Clock& clock);

// cmReset: the reset message, then for kinds 1 to 6 and 9 the example values, empty
// results and set data.
void ResetByKind(int kind, CalcData& data, const DialogTransfer& transfer,
                 UserMessages& messages);

// The notice that replaces the data sheet whenever the maximum-power dialog closes.
void WriteMaxPowerNotice(UserMessages& messages);

}  // namespace sora
