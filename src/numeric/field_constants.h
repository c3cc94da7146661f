#pragma once
// The constants of the far-field formulas both rule sets use.

namespace sora {

// The gain of a half-wave dipole over the isotropic radiator: dBd + DipoleGainDb = dBi.
constexpr double DipoleGainDb = 2.1484;
// The wave impedance of free space, 120 pi ohm: H = E / FreeSpaceImpedance.
constexpr long double FreeSpaceImpedance = 376.9911184307752L;
// E = sqrt(FarFieldFactor * EIRP) / d, with E in V/m, EIRP in W and d in m.
constexpr long double FarFieldFactor = 30;

}  // namespace sora
