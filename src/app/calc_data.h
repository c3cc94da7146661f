#pragma once
// Everything the calculators keep for the whole run: the limits read at start-up, the
// data records of the calculation dialogs and the working quantities of the last
// calculations. The program owns one CalcData; dialogs only load and store records.
#include "din0848/din_calc.h"
#include "din0848/din_records.h"
#include "report/data_sheet.h"
#include "vfg30697/limit_records.h"
#include "vfg30697/limit_tables.h"
#include "vfg30697/vfg_state.h"

namespace sora {

struct CalcData {
    BandLimits limits;
    DinRecords din;
    DinQuantities dinQuantities;
    VfgState vfg;
    SheetDistances sheet;
    // The limit dialogs' records: filled once from the limit texts, never reset.
    HsmLimitRecord hsmLimits;
    PsLimitRecord psLimits;
};

// Start-up and "reset all": every result emptied and both remembered data-sheet
// distances too, then every calculation record filled with its example.
void ResetAllDialogs(CalcData& data);

}  // namespace sora
