#pragma once
// The colours of the classic desktop: the blue desktop filled with "░", light grey menus
// and status line with red hot letters and a readable dark grey for what is disabled, grey
// dialogs with white frames (so the "Eingabe" and "Ergebnis" boxes stand out), input
// lines white on blue with the selection on green, green buttons with black shadows.
// On a terminal of 8 colours the bright ones give way to readable plain ones; a monochrome
// terminal shows attributes instead of colours, which the toolkit does by itself.
#include <final/final.h>

namespace sora::ui {

// The desktop's fill character.
inline constexpr char32_t kDesktopPattern = U'\u2591';  // ░

class ClassicTheme final : public finalcut::FWidgetColors {
  public:
    ClassicTheme();
    finalcut::FString getClassName() const override { return "ClassicTheme"; }
    void setColorTheme() override;
};

// Makes ClassicTheme the toolkit's theme. Call after the terminal is set up (which installs
// the toolkit's own theme) and before the widgets are made, which take their colours when
// they are made.
void InstallClassicTheme();

}  // namespace sora::ui
