#pragma once
// Number texts always use the full stop, whatever locale the terminal toolkit set.
#include <string>

namespace sora {

// Converts a text that is known to be a valid decimal number.
long double ParseDecimal(const std::string& number);

// The value in fixed-point notation with the given decimals ("%.*Lf" in the C locale).
std::string FormatDecimal(int decimals, long double value);

}  // namespace sora
