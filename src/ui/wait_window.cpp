/*
 * Makes the waiting window on the desktop and shows it at once. It also removes the window again
 * and repaints what it covered. The dialog holds one label, and resetColors gives the label and
 * the dialog the same black-on-cyan colours. ShowWaitWindow flushes to the terminal itself,
 * because the caller does not return to the event loop until CloseWaitWindow.
 */
#include "ui/wait_window.h"

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/text.h"

namespace sora::ui {

WaitWindow::WaitWindow(Application& app, const std::string& text)
    : Guarded<finalcut::FDialog>(app.Desktop()) {
    setText(ToFString("Bitte warten"));
    unsetTitlebarButtonVisibility();
    setResizeable(false);
    setMinimizable(false);
    // Centred on the desktop, 41 x 4 cells.
    CentreClassicDialog(*this, 41, 4);
    auto* label = new finalcut::FLabel(ToFString(text), this);
    PlaceClassic(*label, {2, 1, 37, 2});
    // This runs after the label exists, so the label also gets the cyan colours.
    resetColors();
}

void WaitWindow::resetColors() {
    // The cyan window palette, its text included.
    finalcut::FDialog::resetColors();
    setForegroundColor(finalcut::FColor::Black);
    setBackgroundColor(finalcut::FColor::Cyan);
    // Every widget child gets the window's colours, in case the toolkit's reset changed them.
    for (auto* child : getChildren()) {
        if (auto* widget = dynamic_cast<finalcut::FWidget*>(child)) {
            widget->setForegroundColor(finalcut::FColor::Black);
            widget->setBackgroundColor(finalcut::FColor::Cyan);
        }
    }
}

std::unique_ptr<WaitWindow> ShowWaitWindow(Application& app, const std::string& text) {
    // MakeView may give no window; the caller then goes on without one.
    auto window = app.MakeView([&] { return std::make_unique<WaitWindow>(app, text); });
    if (!window) return nullptr;
    window->show();
    window->raiseWindow();
    window->redraw();
    // Nothing else runs until the work is done, so the window is put on the terminal now.
    window->updateTerminal();
    window->flush();
    return window;
}

void CloseWaitWindow(std::unique_ptr<WaitWindow> window) {
    if (!window) return;
    // The root is taken while the window still exists, as it is needed after the reset.
    finalcut::FWidget* root = window->getRootWidget();
    window->hide();
    window.reset();
    // Redrawing the root repaints what the window covered.
    if (root != nullptr) root->redraw();
}

}  // namespace sora::ui
