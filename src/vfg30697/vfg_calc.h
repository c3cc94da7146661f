#pragma once
// The two Vfg. 306/97 calculations: the safety distance for a given transmitter
// power (kind 6) and the largest transmitter power for a given distance (kind 9).
// Both read their dialog's record in `state`, leave every quantity in
// state.quantities, write the result into the record and mirror the record into the
// other dialog's record. Messages go to the user through `messages`.
#include "platform/user_messages.h"
#include "vfg30697/limit_tables.h"
#include "vfg30697/vfg_state.h"

namespace sora {

// The input step both calculations share: copies the kind's record into its working
// copy, converts power (kind 6) or distance (kind 9), extra loss, cable length and
// gain there (trimmed in place), and looks up names, limits and factors. Returns 0,
// or the error position of the first field refused; nothing after it is converted.
// A power below 0 is refused at its sign (position 1) with a warning that names it.
int LoadVfgInputs(int kind, VfgState& state, const BandLimits& limits, UserMessages& messages);

// Kind 6. Shows up to four information boxes (no pacemaker limit, mode and interval
// for pacemaker wearers, EIRP below 10 W) after the result has been stored. Returns
// false when the calculation was refused (an input refused, or a quantity beyond the
// stored range): there is no result to report then. A band without the limit asked for
// is no refusal; its result is the dash, or empty.
bool CalculateVfgDistance(VfgState& state, const BandLimits& limits, UserMessages& messages);

// Kind 9, the inverse of CalculateVfgDistance; returns false when refused, as it does.
bool CalculateVfgMaxPower(VfgState& state, const BandLimits& limits, UserMessages& messages);

}  // namespace sora
