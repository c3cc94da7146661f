#pragma once
// The frame shared by the gadgets: a small fixed-size window that can be moved and
// closed, carries its help context and puts the keyboard focus on its content.
#include <final/final.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/guarded.h"
#include "ui/help_context.h"

namespace sora::ui {

class GadgetWindow : public Guarded<finalcut::FDialog>, public HelpContextCarrier {
  public:
    // openOfKind counts the open windows of the window's kind; it must outlive them all.
    GadgetWindow(finalcut::FWidget* parent, const std::string& title, std::uint16_t helpCtx,
                 int& openOfKind);
    ~GadgetWindow() override;

  protected:
    // Sizes the window around a client area of the given size and puts it at its default
    // place on the desktop (1-based, below the menu bar). Each window of the same kind
    // already open shifts the new one a little, so that it does not hide them.
    void PlaceOnDesktop(int x, int y, std::size_t clientWidth, std::size_t clientHeight);
    // The x of a window with this client width whose right side keeps one column clear
    // of the desktop's right edge.
    int RightSideX(std::size_t clientWidth);
    // The widget that takes the keyboard focus when the window is shown.
    void SetContent(finalcut::FWidget* content) { content_ = content; }

  private:
    void onShow(finalcut::FShowEvent* ev) override;

    int& openOfKind_;
    const int earlier_;  // windows of the same kind open before this one
    finalcut::FWidget* content_ = nullptr;
};

// The content of a gadget window: a focusable widget of the given size at the top-left of
// the client area. A key or a left click it uses redraws it; other keys go on to the
// application, so its shortcut keys keep working.
class GadgetFace : public Guarded<finalcut::FWidget> {
  public:
    GadgetFace(finalcut::FWidget* parent, std::size_t width, std::size_t height);

  protected:
    // True when the face used the key.
    virtual bool HandleKey(finalcut::FKey key) = 0;
    // A left click at (x, y) in the face's own cells (1-based); true when it changed
    // what the face shows.
    virtual bool HandleClick(int x, int y) = 0;

    // The colours of the window's plain text, and of the marked element (the chosen one).
    void UsePlainColors();
    void UseMarkedColors();

    void onKeyPress(finalcut::FKeyEvent* ev) override;
    void onMouseDown(finalcut::FMouseEvent* ev) override;
};

// Shows the window in front of all others, with the keyboard focus in it.
finalcut::FDialog* ShowInFront(GadgetWindow* window);

}  // namespace sora::ui
