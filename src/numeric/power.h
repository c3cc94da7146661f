#pragma once

namespace sora {

// x to the power y as all formulas use it: 0 for x = 0 (whatever y is), and for a
// negative x the power of its magnitude, negated: Power(-2, 2) is -4. Evaluated in
// long double, rounded to the stored type.
double Power(long double x, long double y);

}  // namespace sora
