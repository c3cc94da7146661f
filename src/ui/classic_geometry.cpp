#include "ui/classic_geometry.h"

#include <algorithm>

namespace sora::ui {
namespace {

finalcut::FSize Size(int width, int height) {
    return finalcut::FSize{std::size_t(std::max(width, 1)), std::size_t(std::max(height, 1))};
}

}  // namespace

void PlaceClassic(finalcut::FWidget& view, const ClassicRect& bounds) {
    view.setGeometry(finalcut::FPoint{bounds.x1, bounds.y1}, Size(bounds.Width(), bounds.Height()));
}

void PlaceClassicButton(finalcut::FButton& button, const ClassicRect& bounds) {
    // The toolkit draws the shadow outside the button's own size.
    button.setGeometry(finalcut::FPoint{bounds.x1, bounds.y1},
                       Size(bounds.Width() - 1, bounds.Height() - 1));
}

void CentreClassicDialog(finalcut::FDialog& dialog, int width, int height) {
    const auto* root = dialog.getRootWidget();
    const int deskWidth = static_cast<int>(root->getClientWidth());
    const int deskHeight = static_cast<int>(root->getClientHeight());
    dialog.setGeometry(finalcut::FPoint{1 + std::max(0, (deskWidth - width) / 2),
                                        1 + std::max(0, (deskHeight - (height + 1)) / 2)},
                       Size(width, height + 1));
}

void PlaceClassicDialog(finalcut::FDialog& dialog, const ClassicRect& bounds) {
    dialog.setGeometry(finalcut::FPoint{bounds.x1 + 1, bounds.y1 + 1},
                       Size(bounds.Width(), bounds.Height() + 1));
}

}  // namespace sora::ui
