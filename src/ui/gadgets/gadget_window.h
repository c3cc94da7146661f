#pragma once
// The frame shared by the gadgets: a small fixed-size window that can be moved and
// closed, carries its help context and puts the keyboard focus on its content.
#include <final/final.h>

#include <cstdint>

#include "ui/help_context.h"

namespace sora::ui {

class GadgetWindow : public finalcut::FDialog, public HelpContextCarrier {
  public:
    GadgetWindow(finalcut::FWidget* parent, const finalcut::FString& title, std::uint16_t helpCtx);

  protected:
    // Sizes the window around a client area of the given size and puts it at its default
    // place on the desktop (1-based, below the menu bar). `earlier` counts the windows of
    // the same kind already open: each one shifts the new window a little, so that it
    // does not hide them.
    void PlaceOnDesktop(int x, int y, std::size_t clientWidth, std::size_t clientHeight,
                        int earlier);
    // The x of a window with this client width whose right side keeps one column clear
    // of the desktop's right edge.
    int RightSideX(std::size_t clientWidth);
    // The widget that takes the keyboard focus when the window is shown.
    void SetContent(finalcut::FWidget* content) { content_ = content; }

  private:
    void onShow(finalcut::FShowEvent* ev) override;

    finalcut::FWidget* content_ = nullptr;
};

// A click into the content of a window behind others brings that window to the front
// with the focus on the content, as a click on its frame does. Call it first in the
// content's onMouseDown.
void FocusOnClick(finalcut::FWidget* content);

// Shows the window in front of all others, with the keyboard focus in it.
finalcut::FDialog* ShowInFront(GadgetWindow* window);

}  // namespace sora::ui
