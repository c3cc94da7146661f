/*
 * A dialog button that carries a command code: pressing it by click, hot letter or a call to Press
 * shows it held down briefly and sends its "clicked" callback. A flag for the default look
 * recolours only the caption's foreground, and is put back whenever the toolkit resets the
 * colours.
 */
#include "ui/controls/command_button.h"

#include "ui/model/hot_text.h"
#include "ui/text.h"

namespace sora::ui {

namespace {

constexpr int kPressShowMs = 150;

finalcut::FString ToolkitCaption(const std::string& caption) {
    return ToFString(ToToolkitHotText(caption));
}

}  // namespace

CommandButton::CommandButton(finalcut::FWidget* parent, const std::string& caption, Command command)
    : Guarded<finalcut::FButton>{ToolkitCaption(caption), parent}, command_{command} {}

void CommandButton::Press() {
    // A disabled button neither shows a press nor sends "clicked".
    if (!isEnabled()) return;
    if (hasClickAnimation() && isShown()) {
        setDown();
        addTimer(kPressShowMs);  // the toolkit's button raises itself on its timer
    }
    emitCallback("clicked");
}

void CommandButton::onAccel(finalcut::FAccelEvent* event) {
    if (!isEnabled()) return;
    Press();
    event->accept();
}

void CommandButton::ShowAsDefault(bool on) {
    // Setting the same look again costs no redraw.
    if (defaultLook_ == on) return;
    defaultLook_ = on;
    ApplyDefaultLook();
    if (isShown()) redraw();
}

void CommandButton::resetColors() {
    finalcut::FButton::resetColors();
    // The toolkit's reset restores the theme's foreground, so the default look must be applied
    // again after it.
    ApplyDefaultLook();
}

void CommandButton::ApplyDefaultLook() {
    const auto& theme = getColorTheme();
    setForegroundColor(defaultLook_ ? finalcut::FColor::LightCyan : theme->button_active_fg);
}

}  // namespace sora::ui
