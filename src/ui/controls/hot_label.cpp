#include "ui/controls/hot_label.h"

#include "ui/focus_change.h"
#include "ui/model/hot_text.h"
#include "ui/text.h"

namespace sora::ui {

HotLabel::HotLabel(finalcut::FWidget* parent, const std::string& caption, finalcut::FWidget* target)
    : Guarded<finalcut::FLabel>{parent}, target_{target} {
    // The label registers its hot letter only when it knows the control it stands for.
    setAccelWidget(target);
    setText(ToFString(ToToolkitHotText(caption)));
}

void HotLabel::onAccel(finalcut::FAccelEvent* event) {
    MoveFocusTo(target_);
    event->accept();
}

void HotLabel::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() == finalcut::MouseButton::Left) MoveFocusTo(target_);
}

}  // namespace sora::ui
