#pragma once
// The texts of the limits box "Feldstärkegrenzwerte nach Vfg. 306/97": a column header
// and one row per band with E_PS and E_HSM in V/m, as the box shows them.
#include <array>
#include <string>

#include "vfg30697/limit_tables.h"

namespace sora {

inline constexpr char kLimitsBoxTitle[] = "Feldstärkegrenzwerte nach Vfg. 306/97";

// 43 characters, the columns of the rows below.
inline constexpr char kLimitsBoxHeader[] = "          Band     E_PS[V/m]    E_HSM[V/m] ";

// The row of each band: its label, then E_PS and E_HSM with 2 decimals right-aligned in 7
// columns (a larger number takes more). The bands from 2 m up show "-" for E_HSM whatever
// it holds: they have no pacemaker limit.
std::array<std::string, kBandCount> LimitsBoxRows(const BandLimits& limits);

}  // namespace sora
