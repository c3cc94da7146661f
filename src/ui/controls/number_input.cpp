#include "ui/controls/number_input.h"

#include "ui/controls/utf8_text.h"

namespace sora::ui {

namespace {

using finalcut::FKey;

// What the line itself uses: typed characters and the editing keys.
bool IsTypedCharacter(FKey key) { return key >= FKey(0x20) && key <= FKey(0x10fff); }

bool IsDeletingKey(FKey key) {
    return key == FKey::Del_char || key == FKey::Erase || key == FKey::Backspace;
}

bool IsCursorKey(FKey key) {
    return key == FKey::Left || key == FKey::Right || key == FKey::Home || key == FKey::End ||
           key == FKey::Insert;
}

}  // namespace

NumberInput::NumberInput(finalcut::FWidget* parent) : finalcut::FLineEdit{parent} {
    setMaxLength(kMaxFieldCharacters);
    // The toolkit's shadow takes a row and a column that the stacked layouts do not have.
    unsetShadow();
    // The line edit brings an empty caption of its own; a click on it would focus the
    // line, which a static text in front of an input line never does.
    if (auto* caption = getLabelObject()) {
        caption->unsetVisible();
        caption->setDisable();
    }
}

std::string NumberInput::BoundText() const { return WideToUtf8(getText().toWString()); }

void NumberInput::SetBoundText(const std::string& utf8) {
    setText(finalcut::FString{Utf8ToWide(Utf8Left(utf8, kMaxFieldCharacters))});
    if (hasFocus()) SelectAll();
    if (isShown()) redraw();
}

void NumberInput::SelectAll() {
    selectedAll_ = !getText().isEmpty();
    setCursorPosition(getText().getLength() + 1);  // 1-based: just after the last character
    resetColors();
}

void NumberInput::Deselect() {
    if (!selectedAll_) return;
    selectedAll_ = false;
    resetColors();
    redraw();
}

void NumberInput::onKeyPress(finalcut::FKeyEvent* event) {
    const FKey key = event->key();
    const bool typed = IsTypedCharacter(key);
    const bool deleting = IsDeletingKey(key);
    // A full line edit accepts every key it does not know; Enter belongs to the dialog.
    if (!typed && !deleting && !IsCursorKey(key)) {
        event->ignore();
        return;
    }
    if (selectedAll_) {
        if (typed || deleting) clear();
        Deselect();
        if (deleting) {
            event->accept();
            return;
        }
    }
    finalcut::FLineEdit::onKeyPress(event);
}

void NumberInput::onMouseDown(finalcut::FMouseEvent* event) {
    Deselect();
    finalcut::FLineEdit::onMouseDown(event);
}

void NumberInput::onFocusIn(finalcut::FFocusEvent* event) {
    finalcut::FLineEdit::onFocusIn(event);
    SelectAll();
    redraw();
}

void NumberInput::onFocusOut(finalcut::FFocusEvent* event) {
    selectedAll_ = false;
    finalcut::FLineEdit::onFocusOut(event);
}

void NumberInput::resetColors() {
    finalcut::FLineEdit::resetColors();
    if (selectedAll_ && hasFocus()) {
        // The selected text shows in the theme's highlight of a focused current item.
        const auto& theme = getColorTheme();
        setForegroundColor(theme->current_element_focus_fg);
        setBackgroundColor(theme->current_element_focus_bg);
    }
}

}  // namespace sora::ui
