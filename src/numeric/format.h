#pragma once
// Fixed-point texts of computed values: the result fields of the dialogs and the
// columns of the reports. No text ever shows a negative zero, and none shows "nan" or
// "inf": a value that is not a finite number is written "------", the mark of a result
// that does not exist.
#include <string>

namespace sora {

// The text of a result field: empty for exactly 0, else the value rounded to the
// given decimals ("-1.235", "0.50", "3" for 2.5 with 0 decimals is "3" or "2"),
// without blanks, cut to 15 characters.
std::string FormatFixed(double value, int decimals);

// The value right-aligned in a field of width characters with the given decimals;
// a number that needs more characters takes them (the field grows).
std::string FormatWidth(long double value, int width, int decimals);

// text right-aligned in width characters (counted as characters); longer texts stay whole.
std::string PadLeft(const std::string& text, std::size_t width);

}  // namespace sora
