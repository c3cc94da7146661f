/*
 * Shows the limits box, a modal dialog centred at 52 by 20. It holds a header, one text row per
 * band from LimitsBoxRows and a default OK button. ShowLimitsBox runs the box and then decides who
 * owns it.
 */
#include "vfg30697/ui/limits_box.h"

#include <memory>

#include "ui/classic_geometry.h"
#include "ui/modal_dialog.h"
#include "vfg30697/limits_box_text.h"
#include "vfg30697/ui/vfg_help_contexts.h"

namespace sora {
namespace {

constexpr int kBoxWidth = 52;
constexpr int kBoxHeight = 20;

class LimitsBox final : public ui::ModalDialog {
  public:
    LimitsBox(ui::Application& app, const BandLimits& limits) : ModalDialog(app, kLimitsBoxTitle) {
        setHelpContext(hcLimitsBox);
        ui::CentreClassicDialog(*this, kBoxWidth, kBoxHeight);
        AddTextRows({1, 1, 51, 3}, {"", kLimitsBoxHeader}, false);
        const auto rows = LimitsBoxRows(limits);
        AddTextRows({1, 4, 51, 4 + kBandCount}, {rows.begin(), rows.end()}, false);
        AddButton({21, 17, 31, 19}, "O~K~", cmOK, true);
        FocusDefaultButtonFirst();
    }
};

}  // namespace

Command ShowLimitsBox(ui::Application& app, const BandLimits& limits) {
    auto box = app.MakeView([&] { return std::make_unique<LimitsBox>(app, limits); });
    // When MakeView gives no view, nothing is shown and the call ends as if cancelled.
    if (!box) return cmCancel;
    const Command result = box->Execute();
    // On cmOK the box stays with the unique_ptr and is deleted when the function returns.
    if (result != cmOK) {
        // Left on the desktop: the desktop owns it now and deletes it when it is closed.
        app.InsertWindow(*box.release());
    }
    return result;
}

}  // namespace sora
