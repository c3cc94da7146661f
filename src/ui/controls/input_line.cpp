#include "ui/controls/input_line.h"

#include "ui/model/field_view.h"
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

// The toolkit's line edit draws itself its own way and sends that to the terminal at once.
// While it handles an event nothing goes out; then the line is drawn our way and sent.
class InputLine::DrawnOurWay {
  public:
    explicit DrawnOurWay(InputLine& line) : line_(line) {
        line_.setTerminalUpdates(finalcut::FVTerm::TerminalUpdate::Stop);
    }
    ~DrawnOurWay() {
        if (line_.isShown()) line_.redraw();
        line_.setTerminalUpdates(finalcut::FVTerm::TerminalUpdate::Start);
        line_.forceTerminalUpdate();
    }
    DrawnOurWay(const DrawnOurWay&) = delete;
    DrawnOurWay& operator=(const DrawnOurWay&) = delete;

  private:
    InputLine& line_;
};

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
    const DrawnOurWay drawing(*this);
    setText(ToFString(Utf8Left(utf8, maxLength_)));
    if (hasFocus()) SelectAll();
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
    const DrawnOurWay drawing(*this);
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
    const DrawnOurWay drawing(*this);
    Deselect();
    finalcut::FLineEdit::onMouseDown(event);
    if (event->getButton() != finalcut::MouseButton::Left || !hasFocus()) return;
    // The toolkit places the cursor by its own view of the text; ours may differ.
    const std::size_t length = getText().getLength();
    const FieldView view = LayoutField(length, getCursorPosition(), getWidth(), true, firstShown_);
    const int textColumn = view.hiddenLeft ? 2 : 1;
    const int clicked = event->getX() - textColumn;
    const std::size_t cursor =
        clicked <= 0 ? view.first : std::min(length, view.first + std::size_t(clicked));
    setCursorPosition(cursor + 1);
}

void InputLine::onFocusIn(finalcut::FFocusEvent* event) {
    const DrawnOurWay drawing(*this);
    finalcut::FLineEdit::onFocusIn(event);
    SelectAll();
}

void InputLine::onFocusOut(finalcut::FFocusEvent* event) {
    const DrawnOurWay drawing(*this);
    selectedAll_ = false;
    finalcut::FLineEdit::onFocusOut(event);
}

void InputLine::draw() {
    const std::string utf8 = ToUtf8(getText());
    const bool focused = hasFocus();
    const FieldView view =
        LayoutField(getText().getLength(), getCursorPosition(), getWidth(), focused, firstShown_);
    if (focused) firstShown_ = view.first;
    const auto output = finalcut::FVTerm::getFOutput();
    if (output && output->isMonochron()) setReverse(true);
    setColor();
    print() << finalcut::FPoint{1, 1} << ToFString(FieldCells(utf8, view, getWidth()));
    if (output && output->isMonochron()) setReverse(false);
    if (focused && !isReadOnly()) {
        setVisibleCursor();
        setCursorPos(finalcut::FPoint{int(view.cursorColumn), 1});
    } else {
        unsetVisibleCursor();
    }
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
