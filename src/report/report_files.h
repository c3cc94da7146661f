#pragma once
// The names of the files the calculations write into the current directory.

namespace sora {

// The report of the last calculation, DIN VDE 0848 or Vfg. 306/97.
inline constexpr const char* kResultFile = "ergebnis.txt";
// The data-sheet form of the last Vfg. 306/97 safety distance.
inline constexpr const char* kDataSheetFile = "datblatt.txt";

}  // namespace sora
