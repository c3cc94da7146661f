/*
 * Builds the form's controls: each Add method creates a control with the dialog as parent, places
 * it at its layout bounds and, for data-carrying controls, sets the help context and binds the
 * record field.
 */
#include "ui/form_dialog.h"

#include "ui/classic_geometry.h"

namespace sora::ui {

FormDialog::FormDialog(Application& app, const DialogFrame& frame) : ModalDialog(app, frame.title) {
    CentreClassicDialog(*this, frame.width, frame.height);
}

StaticText& FormDialog::AddStaticText(const ClassicRect& bounds, const std::string& text) {
    // The dialog is the parent and owner, so the returned reference stays valid as long as the
    // dialog does.
    auto* control = new StaticText{this, text};
    PlaceClassic(*control, bounds);
    return *control;
}

FrameText& FormDialog::AddFrameText(const ClassicRect& bounds, const std::string& text) {
    auto* control = new FrameText{this, text};
    PlaceClassic(*control, bounds);
    return *control;
}

InputLine& FormDialog::AddInput(const ClassicRect& bounds, HelpCtx helpContext,
                                std::string& field) {
    // Input length is capped at kMaxFieldCharacters; binding right after placing keeps the binding
    // order the same as the tab order.
    auto* control = new InputLine{this, kMaxFieldCharacters};
    PlaceClassic(*control, bounds);
    control->setHelpContext(helpContext);
    binding_.Bind(*control, field);
    return *control;
}

RadioCluster& FormDialog::AddRadioCluster(const ClassicRect& bounds,
                                          const std::vector<std::string>& items,
                                          HelpCtx helpContext, std::uint16_t& field) {
    auto* control = new RadioCluster{this, items};
    PlaceClassic(*control, bounds);
    control->setHelpContext(helpContext);
    binding_.Bind(*control, field);
    return *control;
}

}  // namespace sora::ui
