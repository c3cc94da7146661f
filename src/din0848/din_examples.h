#pragma once
// The example values the five DIN VDE 0848 records receive at start-up, on "Re~s~et"
// and when all inputs are reset, and the emptying of their two result texts.
#include "din0848/din_records.h"

namespace sora {

// Writes the example inputs of the kind (1 to 5) into its record. Kinds 1 to 3 also
// lose their two result texts; kinds 4 and 5 keep theirs. Other kinds change nothing.
void SetExampleValues(int kind, DinRecords& records);

// Empties RadiatedPower and the second result text of the kind's record, nothing else.
void ClearResultFields(int kind, DinRecords& records);

}  // namespace sora
