#pragma once
// The texts of the message boxes of the two Vfg. 306/97 calculations, line by line
// as the boxes show them (centred, the last line empty).
#include <string>
#include <vector>

namespace sora {

// Information: pacemaker wearers on a band without a pacemaker limit.
extern const std::vector<std::string> kVfgNoHsmLimitLines;
// Information: for pacemaker wearers the mode factor does not protect.
extern const std::vector<std::string> kVfgHsmModeLines;
// Information: for pacemaker wearers no averaging interval may be used.
extern const std::vector<std::string> kVfgHsmIntervalLines;
// Information: below 10 W EIRP the regulation asks for no calculation.
extern const std::vector<std::string> kVfgEirpBelowThresholdLines;

// Warning: a transmitter power below 0 is refused like a field that is not a number.
extern const std::vector<std::string> kVfgNegativePowerLines;
// Error: the limits file gave the band no limit for persons (0), so no distance exists.
extern const std::vector<std::string> kVfgNoPersonsLimitLines;
// Error: a quantity of the calculation lies beyond the range of the stored numbers.
extern const std::vector<std::string> kVfgOutOfRangeLines;

}  // namespace sora
