#pragma once
// Stands in for the whole screen while the terminal is too small for the program: one
// centred German line, "Fenster zu klein", over everything else. What lies underneath
// stays as it was and shows again once the terminal is large enough.
#include <final/final.h>

#include "ui/guarded.h"

namespace sora::ui {

class TooSmallView final : public Guarded<finalcut::FWindow> {
  public:
    // Hidden until Cover(true).
    explicit TooSmallView(finalcut::FWidget* parent);

    // Covers the terminal at its present size (true), or uncovers it.
    void Cover(bool on);
    bool Covers() const { return covers_; }
    // Puts the view back in front of every other window, a modal view opened meanwhile
    // included; nothing happens while it does not cover.
    void KeepInFront();

  private:
    void draw() override;

    bool covers_ = false;
};

}  // namespace sora::ui
