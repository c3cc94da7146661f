#pragma once
// Every quantity is stored with the range of the program's real type: magnitudes
// below about 2.9e-39 are stored as 0, magnitudes above about 1.7e38 do not fit.
// Formulas run in long double; a result is passed through StoreReal when stored.

namespace sora {

constexpr long double kStoredRealSmallest = 2.9e-39L;
constexpr long double kStoredRealLargest = 1.7e38L;

// True for a finite value whose magnitude fits the stored range.
bool FitsStoredReal(long double value);

// Rounds to the stored type; tiny magnitudes (and negative zero) become 0.
double StoreReal(long double value);

}  // namespace sora
