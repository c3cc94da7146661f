#pragma once
// Static texts of the dialogs. A StaticText is a plain caption: no shortcut letter, it
// never takes the focus, and a mouse click on it reaches whatever control lies under
// it (a caption's blank padding may overlap a control). It fills its whole bounds, the
// text on the first row, blanks after it.
#include <final/final.h>

#include <string>

#include "ui/guarded.h"

namespace sora::ui {

class StaticText : public Guarded<finalcut::FWidget> {
  public:
    StaticText(finalcut::FWidget* parent, const std::string& text);

    std::string Text() const;  // UTF-8
    void SetText(const std::string& text);

  protected:
    void draw() override;
    // The colours of the text; a caption uses the dialog's label colours.
    virtual void ApplyTextColors();

  private:
    std::string text_;  // UTF-8
};

// A static text in the colour of the owning dialog's frame: the box lines "Eingabe" and
// "Ergebnis", separators and result boxes drawn inside a dialog.
class FrameText final : public StaticText {
  public:
    using StaticText::StaticText;

  protected:
    void ApplyTextColors() override;
};

}  // namespace sora::ui
