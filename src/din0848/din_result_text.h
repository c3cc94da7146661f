#pragma once
// The report of the last DIN VDE 0848 calculation in "ergebnis.txt".
#include <string>
#include <vector>

#include "din0848/din_calc.h"

namespace sora {

// The report lines of the section "P_10_1" to "P_10_5" (kind 1 to 5) from the
// quantities as they stand. Another key gives only the frame of the report.
std::vector<std::string> DinResultLines(const std::string& key, const DinQuantities& quantities);

// Writes DinResultLines anew into "ergebnis.txt" in the current directory.
// Returns 0, or the errno of the step that failed.
int WriteDinResultText(const std::string& key, const DinQuantities& quantities);

}  // namespace sora
