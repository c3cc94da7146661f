/*
 * Guards values on their way into storage: a range check before storing, and rounding that turns
 * tiny magnitudes into 0.
 */
#include "numeric/stored_real.h"

#include <cmath>

namespace sora {

bool FitsStoredReal(long double value) {
    return std::isfinite(value) && std::fabs(value) <= kStoredRealLargest;
}

double StoreReal(long double value) {
    // fabs of a negative zero is 0, which is below the bound, so negative zero is stored as plain
    // 0.
    if (std::fabs(value) < kStoredRealSmallest) return 0.0;
    return static_cast<double>(value);
}

}  // namespace sora
