/*
 * Builds a modal dialog from a stored description and runs it. Each view becomes either a text
 * block or a button, and the buttons' commands are collected. The dialog then allows only those
 * commands and cmCancel, and ends on the first one it handles. ExecStoredDialog creates the dialog
 * on the stack and returns its result.
 */
#include "ui/stored_dialog_view.h"

#include <final/final.h>

#include <set>

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/modal_dialog.h"

namespace sora::ui {
namespace {

class StoredDialogView final : public ModalDialog {
  public:
    StoredDialogView(Application& app, const StoredDialog& stored)
        : ModalDialog(app, stored.title) {
        setHelpContext(stored.helpCtx);
        CentreClassicDialog(*this, stored.width, stored.height);
        for (const StoredView& view : stored.views) {
            // Every view that is not a static text is taken as a button.
            if (const auto* text = std::get_if<StoredStaticText>(&view)) {
                AddTextRows(text->bounds, text->rows, text->centred);
            } else {
                const auto& button = std::get<StoredButton>(view);
                const auto command = static_cast<Command>(button.command);
                AddButton(button.bounds, button.title, command, button.isDefault);
                // CommandEnabled checks commands against this set.
                buttonCommands_.insert(command);
            }
        }
        FocusDefaultButtonFirst();
    }

    // A stored dialog's buttons may send any command; each one ends it. Other commands
    // (a shortcut key) stop here.
    std::optional<bool> CommandEnabled(Command command) const override {
        // While the dialog is not running it gives no answer of its own.
        if (!IsRunning()) return std::nullopt;
        // cmCancel is always allowed, so Esc closes the dialog.
        return command == cmCancel || buttonCommands_.count(command) != 0;
    }
    // Any command that reaches here ends the dialog and becomes its result.
    void HandleCommand(Command command) override { EndModal(command); }

  private:
    std::set<Command> buttonCommands_;
};

}  // namespace

std::uint16_t ExecStoredDialog(Application& app, const StoredDialog& stored) {
    StoredDialogView view(app, stored);
    return view.Execute();
}

}  // namespace sora::ui
