#include "ui/classic_geometry.h"

#include <algorithm>

namespace sora::ui {
namespace {

finalcut::FSize Size(int width, int height) {
    return finalcut::FSize{std::size_t(std::max(width, 1)), std::size_t(std::max(height, 1))};
}

int DesktopWidth(finalcut::FWidget& widget) {
    return static_cast<int>(widget.getRootWidget()->getClientWidth());
}

int DesktopHeight(finalcut::FWidget& widget) {
    return static_cast<int>(widget.getRootWidget()->getClientHeight());
}

// The top-left cell of a window of the toolkit's size centred on the desktop.
finalcut::FPoint CentredPos(finalcut::FWidget& window, int width, int height) {
    return finalcut::FPoint{1 + std::max(0, (DesktopWidth(window) - width) / 2),
                            1 + std::max(0, (DesktopHeight(window) - height) / 2)};
}

// The first cell of a window's extent along one axis of the desktop: where it is, unless
// it reaches beyond the end (then it ends there) or begins before the first cell.
int OntoDesktop(int first, int extent, int deskExtent) {
    return std::max(1, std::min(first, deskExtent - extent + 1));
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
    dialog.setGeometry(CentredPos(dialog, width, height + 1), Size(width, height + 1));
}

void PlaceClassicDialog(finalcut::FDialog& dialog, const ClassicRect& bounds) {
    dialog.setGeometry(finalcut::FPoint{bounds.x1 + 1, bounds.y1 + 1},
                       Size(bounds.Width(), bounds.Height() + 1));
}

bool LiesOnDesktop(finalcut::FDialog& window) {
    const int width = static_cast<int>(window.getWidth());
    const int height = static_cast<int>(window.getHeight());
    return window.getX() >= 1 && window.getY() >= 1 &&
           window.getX() + width - 1 <= DesktopWidth(window) &&
           window.getY() + height - 1 <= DesktopHeight(window);
}

void MoveOntoDesktop(finalcut::FDialog& window) {
    const int width = static_cast<int>(window.getWidth());
    const int height = static_cast<int>(window.getHeight());
    window.setPos(finalcut::FPoint{OntoDesktop(window.getX(), width, DesktopWidth(window)),
                                   OntoDesktop(window.getY(), height, DesktopHeight(window))});
}

void CentreOnDesktop(finalcut::FDialog& dialog) {
    dialog.setPos(CentredPos(dialog, static_cast<int>(dialog.getWidth()),
                             static_cast<int>(dialog.getHeight())));
}

}  // namespace sora::ui
