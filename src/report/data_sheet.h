#pragma once
// The data-sheet form for the plausibility check of a station in "datblatt.txt",
// written after every safety-distance calculation, and the notice that replaces it
// when the maximum-power dialog closes.
#include <string>
#include <vector>

#include "vfg30697/vfg_quantities.h"
#include "vfg30697/vfg_records.h"

namespace sora {

// The two distance rows of the form, kept for the whole run (the application owns
// them) so that one form can show the distance for persons (row 9, "nach Punkt 6.1")
// and the one for pacemaker wearers (row 10, "nach Punkt 6.2") side by side. Each is
// a value cell of 20 characters, or empty before its first calculation.
struct SheetDistances {
    std::string SheetDistance61;
    std::string SheetDistance62;
};

// Part of resetting all dialogs: both rows become blank again.
void ClearSheetDistances(SheetDistances& sheet);

// text centred in a value cell of 20 characters; the right side takes an odd blank,
// a longer text is cut to its first 20 characters.
std::string CentreText(const std::string& text);

// Puts the record's result into the row of its protection kind, then builds the 45
// lines of the form from the quantities of the calculation.
std::vector<std::string> DataSheetLines(const VfgQuantities& q, const VfgDistanceRecord& record,
                                        SheetDistances& sheet);

// Rewrites "datblatt.txt" in the current directory. Returns 0 or the errno of the
// failed step; the remembered row is updated either way.
int WriteDataSheet(const VfgQuantities& q, const VfgDistanceRecord& record, SheetDistances& sheet);

std::vector<std::string> DataSheetNoticeLines();

// Rewrites "datblatt.txt" with the notice that the maximum-power dialog makes no
// data sheet. Returns 0 or the errno of the failed step.
int WriteDataSheetNotice();

}  // namespace sora
