#pragma once
// The content of the help window: draws the visible part of the laid-out topic in the
// help colours and turns keys, clicks and the mouse wheel into moves of its HelpBrowser.
#include <final/final.h>

#include <functional>
#include <string>

#include "ui/guarded.h"
#include "ui/model/help_browser.h"

namespace sora::ui {

class HelpView final : public Guarded<finalcut::FWidget> {
  public:
    // A note for the status line; "" takes the last one away.
    using NoteSink = std::function<void(const std::string&)>;

    // The document must outlive the view.
    HelpView(finalcut::FWidget* parent, const HelpDocument& document);

    HelpBrowser& Browser() { return browser_; }
    void SetNoteSink(NoteSink sink) { noteSink_ = std::move(sink); }
    // Called after every change of what is shown, e.g. to move a scroll bar.
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    // Lays the topic out for the view's present size.
    void FitToSize();
    // Redraws and tells the listener; for changes made through Browser().
    void Changed();

  private:
    void draw() override;
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onWheel(finalcut::FWheelEvent* event) override;

    bool HandleKey(finalcut::FKey key);
    // Empty notes clear the status line; without a sink a note is a beep.
    void Note(const std::string& note);
    // Draws the visible cells of one line from the current print position; returns the
    // cells drawn.
    std::size_t DrawLine(const DisplayLine& line);
    void UseStyle(HelpStyle style, bool selected);

    HelpBrowser browser_;
    NoteSink noteSink_;
    std::function<void()> changed_;
};

}  // namespace sora::ui
