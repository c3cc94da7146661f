/*
 * Builds the modal help dialog over the whole desktop, with a HelpView as its client and a
 * vertical scroll bar in the right frame, and keeps the two in step both ways. Every view change
 * calls SyncScrollbar, which copies the browser's range, page and top line into the bar. Moves of
 * the bar come to OnScrollbar, which turns them into browser scrolls and then calls
 * view_->Changed, which syncs the bar again. Fit runs again on every size change of the dialog.
 */
#include "ui/help_window.h"

#include <algorithm>

namespace sora::ui {
namespace {

constexpr long kWheelLines = 3;

}  // namespace

HelpWindow::HelpWindow(Application& app, const HelpDocument& document, std::uint16_t helpCtx)
    : ModalDialog{app, "Hilfe"},
      view_{new HelpView(this, document)},
      scrollbar_{new finalcut::FScrollbar(finalcut::Orientation::Vertical, this)} {
    setResizeable(false);
    setMinimizable(false);
    // The toolkit set the dialog's colours before this class existed.
    resetColors();
    // The scroll bar sits in the right frame, outside the client area.
    scrollbar_->ignorePadding();
    scrollbar_->addCallback("change-value", [this] { OnScrollbar(); });
    // The listeners are set before Fit, because FitToSize already calls Changed and with it
    // SyncScrollbar.
    view_->SetChangeListener([this] { SyncScrollbar(); });
    Fit();
    view_->Browser().Open(helpCtx);
    // This draws the opened topic and moves the bar to its top line.
    view_->Changed();
}

void HelpWindow::Close() {
    // Does nothing when the dialog is not running, so a call after it has ended does not end it
    // twice.
    if (IsRunning()) EndModal(cmCancel);
}

void HelpWindow::Fit() {
    const auto* desktop = getRootWidget();
    // The minimum of 8 by 4 keeps the client area from dropping below one cell on a tiny desktop;
    // the sizes below are clamped to at least 1 as well.
    const std::size_t width = std::max<std::size_t>(desktop->getClientWidth(), 8);
    const std::size_t height = std::max<std::size_t>(desktop->getClientHeight(), 4);
    setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{width, height}, false);
    const std::size_t clientWidth = std::max<std::size_t>(getClientWidth(), 1);
    const std::size_t clientHeight = std::max<std::size_t>(getClientHeight(), 1);
    view_->setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{clientWidth, clientHeight}, false);
    // x = getWidth() is the dialog's last column, that is its right frame, and the bar starts
    // below the top padding with the client area's height.
    scrollbar_->setGeometry(finalcut::FPoint{int(getWidth()), int(getTopPadding()) + 1},
                            finalcut::FSize{1, clientHeight}, false);
    view_->FitToSize();
}

void HelpWindow::SyncScrollbar() {
    const HelpBrowser& browser = view_->Browser();
    scrollbar_->setMinimum(0);
    scrollbar_->setMaximum(int(browser.MaxTop()));
    // The total is the number of layout lines and the page is the number of visible lines.
    scrollbar_->setPageSize(int(browser.Layout().lines.size()), int(browser.PageHeight()));
    scrollbar_->calculateSliderValues();
    scrollbar_->setValue(int(browser.Top()));
    if (isShown()) scrollbar_->drawBar();
}

void HelpWindow::OnScrollbar() {
    HelpBrowser& browser = view_->Browser();
    const long page = std::max<long>(1, long(browser.PageHeight()) - 1);
    using Scroll = finalcut::FScrollbar::ScrollType;
    switch (scrollbar_->getScrollType()) {
        case Scroll::StepBackward:
            browser.ScrollBy(-1);
            break;
        case Scroll::StepForward:
            browser.ScrollBy(1);
            break;
        case Scroll::PageBackward:
            browser.ScrollBy(-page);
            break;
        case Scroll::PageForward:
            browser.ScrollBy(page);
            break;
        case Scroll::WheelUp:
            browser.ScrollBy(-kWheelLines);
            break;
        case Scroll::WheelDown:
            browser.ScrollBy(kWheelLines);
            break;
        case Scroll::Jump:
            // A negative value is raised to 0 before the cast, as it would otherwise wrap to a
            // huge size_t.
            browser.ScrollTo(std::size_t(std::max(0, scrollbar_->getValue())));
            break;
        default:
            // Other scroll types change nothing and so skip the redraw.
            return;
    }
    view_->Changed();
}

void HelpWindow::adjustSize() {
    ModalDialog::adjustSize();
    // Fit runs after the base class has set the new geometry, so it reads the desktop's present
    // size.
    Fit();
}

void HelpWindow::resetColors() {
    ModalDialog::resetColors();
    setForegroundColor(finalcut::FColor::White);
    setBackgroundColor(finalcut::FColor::Cyan);
}

void HelpWindow::onShow(finalcut::FShowEvent*) {
    view_->setFocus();
    // Showing the window draws its frame after its children, over the scroll bar.
    scrollbar_->redraw();
}

}  // namespace sora::ui
