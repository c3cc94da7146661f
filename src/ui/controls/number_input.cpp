#include "ui/controls/number_input.h"

#include "ui/controls/utf8_text.h"

namespace sora::ui {

namespace {

using finalcut::FKey;

// What the line itself uses: typed characters and the editing keys.
bool IsTypedCharacter(FKey key) { return key >= FKey(0x20) && key <= FKey(0x10fff); }

bool IsEditingKey(FKey key) {
    switch (key) {
        case FKey::Left:
        case FKey::Right:
        case FKey::Home:
        case FKey::End:
        case FKey::Del_char:
        case FKey::Erase:
        case FKey::Backspace:
        case FKey::Insert:
            return true;
        default:
            return false;
    }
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
    setText(finalcut::FString{Utf8ToWide(TruncateToCharacters(utf8, kMaxFieldCharacters))});
    if (isShown()) redraw();
}

void NumberInput::onKeyPress(finalcut::FKeyEvent* event) {
    const FKey key = event->key();
    // A full line edit accepts every key it does not know; Enter belongs to the dialog.
    if (!IsTypedCharacter(key) && !IsEditingKey(key)) {
        event->ignore();
        return;
    }
    finalcut::FLineEdit::onKeyPress(event);
}

}  // namespace sora::ui
