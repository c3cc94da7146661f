#include "ui/stored_dialog_view.h"

#include <final/final.h>

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/help_context.h"
#include "ui/modal_box.h"

namespace sora::ui {
namespace {

class StoredDialogView final : public ModalBox, public HelpContextCarrier {
  public:
    StoredDialogView(Application& app, const StoredDialog& stored) : ModalBox(app, stored.title) {
        setHelpContext(stored.helpCtx);
        CentreClassicDialog(*this, stored.width, stored.height);
        for (const StoredView& view : stored.views) {
            if (const auto* text = std::get_if<StoredStaticText>(&view)) {
                AddTextRows(text->bounds, text->rows, text->centred);
            } else {
                const auto& button = std::get<StoredButton>(view);
                AddButton(button.bounds, button.title, button.command, button.isDefault);
            }
        }
    }
};

}  // namespace

std::uint16_t ExecStoredDialog(Application& app, const StoredDialog& stored) {
    StoredDialogView view(app, stored);
    app.ExecModal(view);
    return view.ClosingCommand();
}

}  // namespace sora::ui
