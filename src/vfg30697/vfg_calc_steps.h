#pragma once
// Steps the two Vfg. 306/97 calculations share; used by their implementations only.
#include <cstdint>

#include "platform/user_messages.h"
#include "vfg30697/limit_tables.h"
#include "vfg30697/vfg_state.h"

namespace sora {

// The first step of both: the fields E and H and the EIRP start at 0, then the kind's
// inputs are loaded (LoadVfgInputs). False when an input was refused; the kind's result
// is then emptied and the calculation ends.
bool StartVfgCalculation(int kind, VfgState& state, const BandLimits& limits,
                         UserMessages& messages);

// Stores one quantity before the next step reads it. A value beyond the stored range
// (also an infinite or undefined one) is not stored: the member becomes 0 and the
// result is false, which stops the calculation.
bool StoreStep(double& member, long double value);

// The losses between transmitter and antenna: the cable's loss for its length, plus the
// extra loss, as a factor on the power.
bool StoreLosses(VfgQuantities& q);

// From q.TransmitterPower to the EIRP: the mean power by mode and emission, the power at
// the antenna after the losses (StoreLosses first), then the antenna's gain.
bool StoreEirp(VfgQuantities& q);

// sqrt(30 * EIRP): the field strength times the distance in the far field.
long double FieldDistanceProduct(const VfgQuantities& q);

// The fields E and H at q.Distance; at the antenna itself (distance 0) they stay 0.
bool FieldAtDistance(VfgQuantities& q);

// Ends a calculation whose quantities left the stored range like one that stopped
// at a refused input: an error box, the result emptied, nothing mirrored.
void StopOutOfRange(int kind, VfgState& state, UserMessages& messages);

// Pacemaker wearers on a band whose E_HSM is 0.
bool NoPacemakerLimit(std::uint16_t protection, const VfgQuantities& q);

// Persons on a band whose E_PS is 0: there is no limit to divide by.
bool NoPersonsLimit(std::uint16_t protection, const VfgQuantities& q);

// The two notes for pacemaker wearers: the mode and the averaging interval do not
// apply to them.
void ShowPacemakerNotes(std::uint16_t mode, std::uint16_t protection, std::uint16_t emission,
                        UserMessages& messages);

}  // namespace sora
