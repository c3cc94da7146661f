/*
 * Fills the toolkit's table of widget colours with the classic desktop's colours. ClassicTheme's
 * constructor runs setColorTheme, which first copies every field from the toolkit's own 16- or
 * 8-colour theme, chosen by HasBrightColors, and then overwrites the fields that make up the
 * classic look. InstallClassicTheme hands the type to the toolkit, which makes the theme object
 * itself.
 */
#include "ui/classic_theme.h"

namespace sora::ui {
namespace {

using finalcut::FColor;

// True with 16 or more colours, and also true while no output object exists yet, so the theme then
// takes the bright colours.
bool HasBrightColors() {
    const auto output = finalcut::FVTerm::getFOutput();
    return !output || output->getMaxColor() >= 16;
}

}  // namespace

// The constructor fills every field at once, so a theme the toolkit makes is complete without a
// further call.
ClassicTheme::ClassicTheme() { ClassicTheme::setColorTheme(); }

void ClassicTheme::setColorTheme() {
    const bool bright = HasBrightColors();
    // Every field the toolkit knows starts from its own theme; the classic look follows.
    if (bright) {
        finalcut::default16ColorTheme base;
        // Assigning through the base reference copies only the FWidgetColors part, so any field
        // this function leaves alone keeps the toolkit's value.
        static_cast<finalcut::FWidgetColors&>(*this) = base;
    } else {
        finalcut::default8ColorTheme base;
        static_cast<finalcut::FWidgetColors&>(*this) = base;
    }
    // With 8 colours the bright ones are not there: white becomes light grey, dark grey
    // black, and so on, chosen to stay readable on their backgrounds.
    const FColor white = bright ? FColor::White : FColor::LightGray;
    const FColor frame = bright ? FColor::White : FColor::Black;
    // On 8 colours, disabled text takes blue rather than black, so it differs from the black of
    // enabled labels, menus and buttons.
    const FColor disabled = bright ? FColor::DarkGray : FColor::Blue;
    // Button hot letters sit on green; yellow is a bright colour, so 8 colours use red.
    const FColor hotOnGreen = bright ? FColor::Yellow : FColor::Red;

    term_fg = FColor::LightGray;
    term_bg = FColor::Blue;

    dialog_fg = frame;
    dialog_bg = FColor::LightGray;
    dialog_emphasis_fg = FColor::Blue;
    dialog_resize_fg = FColor::Green;
    titlebar_active_fg = frame;
    titlebar_active_bg = FColor::LightGray;
    // On 8 colours this is black, the same as the active title colour there, so only 16 colours
    // tell the two title bars apart by colour.
    titlebar_inactive_fg = bright ? FColor::DarkGray : FColor::Black;
    titlebar_inactive_bg = FColor::LightGray;
    titlebar_button_fg = FColor::Green;
    titlebar_button_bg = FColor::LightGray;
    titlebar_button_focus_fg = FColor::LightGray;
    titlebar_button_focus_bg = FColor::Green;
    shadow_fg = FColor::Black;
    shadow_bg = FColor::Black;

    label_fg = FColor::Black;
    label_bg = FColor::LightGray;
    label_inactive_fg = disabled;
    label_inactive_bg = FColor::LightGray;
    label_hotkey_fg = bright ? FColor::Yellow : FColor::Red;
    label_hotkey_bg = FColor::LightGray;
    label_emphasis_fg = FColor::Blue;
    label_ellipsis_fg = disabled;

    inputfield_active_focus_fg = white;
    inputfield_active_focus_bg = FColor::Blue;
    inputfield_active_fg = white;
    inputfield_active_bg = FColor::Blue;
    inputfield_inactive_fg = disabled;
    inputfield_inactive_bg = FColor::LightGray;
    // The selected text of an input line and the current item of a focused list.
    current_element_focus_fg = white;
    current_element_focus_bg = FColor::Green;
    current_element_fg = FColor::Black;
    current_element_bg = FColor::Cyan;

    button_active_fg = FColor::Black;
    button_active_bg = FColor::Green;
    button_active_focus_fg = white;
    button_active_focus_bg = FColor::Green;
    button_inactive_fg = disabled;
    button_inactive_bg = FColor::Green;
    button_hotkey_fg = hotOnGreen;

    toggle_button_active_fg = FColor::Black;
    toggle_button_active_bg = FColor::Cyan;
    toggle_button_active_focus_fg = white;
    toggle_button_active_focus_bg = FColor::Cyan;
    toggle_button_inactive_fg = disabled;
    toggle_button_inactive_bg = FColor::Cyan;

    menu_active_fg = FColor::Black;
    menu_active_bg = FColor::LightGray;
    menu_active_focus_fg = FColor::Black;
    menu_active_focus_bg = FColor::Green;
    menu_inactive_fg = disabled;
    menu_inactive_bg = FColor::LightGray;
    menu_hotkey_fg = FColor::Red;
    menu_hotkey_bg = FColor::LightGray;

    statusbar_fg = FColor::Black;
    statusbar_bg = FColor::LightGray;
    statusbar_hotkey_fg = FColor::Red;
    statusbar_hotkey_bg = FColor::LightGray;
    statusbar_separator_fg = FColor::Black;
    statusbar_active_fg = FColor::Black;
    statusbar_active_bg = FColor::Green;
    statusbar_active_hotkey_fg = FColor::Red;
    statusbar_active_hotkey_bg = FColor::Green;
}

// The toolkit makes the ClassicTheme from the type given, and its constructor fills in the
// colours.
void InstallClassicTheme() { finalcut::FWidget::setColorTheme<ClassicTheme>(); }

}  // namespace sora::ui
