/*
 * Resets every calculation record: all five DIN kinds' results are cleared, the VFG dialogs and
 * sheet distances are reset, and then the examples are filled in.
 */
#include "app/calc_data.h"

#include "din0848/din_examples.h"
#include "report/vfg_reset.h"

namespace sora {

void ResetAllDialogs(CalcData& data) {
    constexpr int kDinKinds[] = {1, 2, 3, 4, 5};
    for (int kind : kDinKinds) ClearResultFields(kind, data.din);
    ResetVfgDialogs(data.vfg, data.sheet);
    for (int kind : kDinKinds) SetExampleValues(kind, data.din);
}

}  // namespace sora
