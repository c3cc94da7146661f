#pragma once
// The report of the last Vfg. 306/97 calculation in "ergebnis.txt": the inputs, the
// table values used and the results, dated and framed by the calculation's title.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "vfg30697/vfg_quantities.h"
#include "vfg30697/vfg_state.h"

namespace sora {

// "24.Dez. 2024", " 7.März 2025": the day always takes two characters.
std::string DateText(const Clock& clock);

// Appends a line of one blank, then "     ---------- <title> ---------- ".
void WriteTitleLines(std::vector<std::string>& lines, const std::string& title);

// The 26 lines of the report; 29 for pacemaker wearers on a band from 2 m up, where
// three note lines take the place of the distance. kind (6 or 9), band and protection are
// those of the calculation. Where the band has no limit (0) for the protection kind, the
// result of the kind (the distance, or the power) is the dash "------": there is none.
std::vector<std::string> VfgResultTextLines(const std::string& title, int kind,
                                            const VfgQuantities& q, std::uint16_t band,
                                            std::uint16_t protection, const std::string& date);

// Rewrites "ergebnis.txt" in the current directory for the last calculation of the
// given kind (6 or 9); title is that dialog's title. Returns 0 or the errno of the
// failed step.
int WriteVfgResultText(const std::string& title, int kind, const VfgState& state,
                       const Clock& clock);

}  // namespace sora
