#include "ui/message_box.h"

#include <final/final.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/modal_box.h"
#include "ui/model/hot_text.h"

namespace sora::ui {
namespace {

// Classic layout: the text from (3, 2) to two columns before the right frame, a blank row,
// then the button row (with its shadow) above the bottom frame.
constexpr int kMinWidth = 40;
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;
constexpr int kButtonWidth = 10;

class MessageBox final : public ModalBox {
  public:
    MessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
               std::optional<ClassicRect> bounds)
        : ModalBox(app, MessageBoxTitle(kind)) {
        std::size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, TextColumns(line));
        const ClassicRect box =
            bounds ? *bounds
                   : ClassicRect{0, 0, std::max(kMinWidth, int(longest) + 2 * kTextLeft),
                                 int(lines.size()) + 6};
        if (bounds) {
            PlaceClassicDialog(*this, box);
        } else {
            CentreClassicDialog(*this, box.Width(), box.Height());
        }
        const int textWidth = box.Width() - kTextLeft - 2;
        AddTextRows({kTextLeft, kTextTop, kTextLeft + textWidth, kTextTop + int(lines.size())},
                    lines, true);
        const int buttonLeft = (box.Width() - kButtonWidth) / 2;
        AddButton({buttonLeft, box.Height() - 3, buttonLeft + kButtonWidth, box.Height() - 1},
                  "~O~K", cmOK);
    }
};

}  // namespace

std::string MessageBoxTitle(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return "Information";
        case MessageKind::Warning:
            return "Warnung";
        case MessageKind::Error:
            return "Fehler";
    }
    return {};
}

void ShowMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                    std::optional<ClassicRect> bounds) {
    MessageBox box(app, kind, lines, bounds);
    app.ExecModal(box);
}

void ScreenMessages::Show(MessageKind kind, const std::vector<std::string>& lines) {
    ShowMessageBox(app_, kind, lines);
}

}  // namespace sora::ui
