#pragma once
// A modal form built from a layout table of static texts, input lines, radio clusters
// and buttons, bound to a data record.
//
// Geometry: a layout gives the dialog's outer size w x h with the title in the top
// frame line and places controls by bounds from the outer top-left corner. The toolkit
// draws its title in a bar above the frame, so the dialog is made w x (h+1); then a
// control's client coordinates are exactly its layout bounds. The dialog is centred on
// the desktop. Tab and Shift+Tab walk the controls in insertion order; the keys and
// commands every modal view shares are ModalDialog's.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/data_binding.h"
#include "ui/controls/input_line.h"
#include "ui/controls/radio_cluster.h"
#include "ui/controls/static_text.h"
#include "ui/modal_dialog.h"
#include "ui/model/classic_rect.h"
#include "ui/model/dialog_frame.h"
#include "ui/model/help_contexts.h"

namespace sora::ui {

class FormDialog : public ModalDialog {
  public:
    FormDialog(Application& app, const DialogFrame& frame);

    // Controls, inserted in the order of the calls (which is the tab order). The dialog
    // owns them. A data-carrying control is bound to its record field at insertion, so
    // the binding order is the insertion order.
    StaticText& AddStaticText(const ClassicRect& bounds, const std::string& text);
    FrameText& AddFrameText(const ClassicRect& bounds, const std::string& text);
    InputLine& AddInput(const ClassicRect& bounds, HelpCtx helpContext, std::string& field);
    RadioCluster& AddRadioCluster(const ClassicRect& bounds, const std::vector<std::string>& items,
                                  HelpCtx helpContext, std::uint16_t& field);

    // Record -> controls and controls -> record, over every bound control.
    void SetData() { binding_.SetData(); }
    void GetData() { binding_.GetData(); }

  private:
    DataBinding binding_;
};

}  // namespace sora::ui
