#include "ui/controls/static_text.h"

#include "ui/text.h"

namespace sora::ui {

StaticText::StaticText(finalcut::FWidget* parent, const std::string& text)
    : Guarded<finalcut::FWidget>{parent}, text_{text} {
    unsetFocusable();
    // A disabled widget is skipped when the toolkit looks for the control under the
    // mouse, so a click goes through to an overlapped input line or cluster.
    setDisable();
}

std::string StaticText::Text() const { return text_; }

void StaticText::SetText(const std::string& text) {
    text_ = text;
    if (isShown()) redraw();
}

void StaticText::ApplyTextColors() {
    const auto& theme = getColorTheme();
    const auto* owner = getParentWidget();
    setColor(theme->label_fg, owner ? owner->getBackgroundColor() : theme->label_bg);
}

void StaticText::draw() {
    ApplyTextColors();
    const std::size_t width = getWidth();
    const std::wstring text = ToScreenWide(text_);
    for (std::size_t row = 1; row <= getHeight(); ++row) {
        std::wstring line = row == 1 ? text.substr(0, width) : std::wstring{};
        line.resize(width, L' ');
        print() << finalcut::FPoint{1, static_cast<int>(row)} << finalcut::FString{line};
    }
}

void FrameText::ApplyTextColors() {
    // The dialog draws its frame in its own colours.
    if (const auto* owner = getParentWidget()) {
        setColor(owner->getForegroundColor(), owner->getBackgroundColor());
    } else {
        StaticText::ApplyTextColors();
    }
}

}  // namespace sora::ui
