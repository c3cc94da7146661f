#pragma once
// The help window: "Hilfe" over the whole desktop, the topic of a help context in a
// HelpView with a scroll bar in its right frame. A modal view: Esc closes it. The status
// line while it is shown is the caller's.
#include <final/final.h>

#include <cstdint>

#include "ui/help_view.h"
#include "ui/modal_dialog.h"
#include "ui/model/help_document.h"

namespace sora::ui {

class HelpWindow final : public ModalDialog {
  public:
    // Shows the topic of helpCtx, or the index with a note when the document has none for
    // it. The document must outlive the window.
    HelpWindow(Application& app, const HelpDocument& document, std::uint16_t helpCtx);

    // Receives the notes for the status line ("Dieser Verweis führt zu keinem Thema."); an
    // empty note takes the last one away. Without a receiver a note is a beep.
    void SetNoteSink(HelpView::NoteSink sink) { view_->SetNoteSink(std::move(sink)); }

    const HelpBrowser& Browser() const { return view_->Browser(); }

    // Ends the window as Esc does, e.g. for a status line item "~Esc~ Hilfe beenden".
    void Close();

  private:
    // Fills the desktop and lays the topic out for the new size.
    void Fit();
    void SyncScrollbar();
    void OnScrollbar();

    void adjustSize() override;
    void resetColors() override;
    void onShow(finalcut::FShowEvent* event) override;

    HelpView* view_;
    finalcut::FScrollbar* scrollbar_;
};

}  // namespace sora::ui
