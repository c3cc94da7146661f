/*
 * Computes powers as exp(y·ln|x|), which also accepts fractional exponents of negative bases.
 */
#include "numeric/power.h"

#include <cmath>

#include "numeric/stored_real.h"

namespace sora {

double Power(long double x, long double y) {
    if (x == 0) return 0;
    // Example: Power(-8, 1/3) gives -(exp(ln 8 / 3)), about -2.
    const long double magnitude = std::exp(y * std::log(std::fabs(x)));
    return StoreReal(x < 0 ? -magnitude : magnitude);
}

}  // namespace sora
