#include "ui/controls/input_line.h"

#include "ui/text.h"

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

InputLine::InputLine(finalcut::FWidget* parent, std::size_t maxLength)
    : Guarded<finalcut::FLineEdit>{parent}, maxLength_{maxLength} {
    setMaxLength(maxLength);
    // The toolkit's shadow takes a row and a column that the stacked layouts do not have.
    unsetShadow();
    // The line edit brings an empty caption of its own; a click on it would focus the
    // line, which a static text in front of an input line never does.
    if (auto* caption = getLabelObject()) {
        caption->unsetVisible();
        caption->setDisable();
    }
}

std::string InputLine::BoundText() const { return ToUtf8(getText()); }

void InputLine::SetBoundText(const std::string& utf8) {
    setText(ToFString(Utf8Left(utf8, maxLength_)));
    if (hasFocus()) SelectAll();
    if (isShown()) redraw();
}

void InputLine::SelectAll() {
    selectedAll_ = !getText().isEmpty();
    setCursorPosition(getText().getLength() + 1);  // 1-based: just after the last character
    resetColors();
}

void InputLine::Deselect() {
    if (!selectedAll_) return;
    selectedAll_ = false;
    resetColors();
    redraw();
}

void InputLine::onKeyPress(finalcut::FKeyEvent* event) {
    const FKey key = event->key();
    const bool typed = IsTypedCharacter(key);
    const bool deleting = IsDeletingKey(key);
    // A full line edit accepts every key it does not know; Enter belongs to the dialog.
    if (!typed && !deleting && !IsCursorKey(key)) {
        if (unusedKey_ && unusedKey_(key)) {
            event->accept();
        } else {
            event->ignore();
        }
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

void InputLine::onMouseDown(finalcut::FMouseEvent* event) {
    Deselect();
    finalcut::FLineEdit::onMouseDown(event);
}

void InputLine::onFocusIn(finalcut::FFocusEvent* event) {
    finalcut::FLineEdit::onFocusIn(event);
    SelectAll();
    redraw();
}

void InputLine::onFocusOut(finalcut::FFocusEvent* event) {
    selectedAll_ = false;
    finalcut::FLineEdit::onFocusOut(event);
}

void InputLine::resetColors() {
    finalcut::FLineEdit::resetColors();
    if (selectedAll_ && hasFocus()) {
        // The selected text shows in the theme's highlight of a focused current item.
        const auto& theme = getColorTheme();
        setForegroundColor(theme->current_element_focus_fg);
        setBackgroundColor(theme->current_element_focus_bg);
    }
}

}  // namespace sora::ui
