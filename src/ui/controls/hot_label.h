#pragma once
// A caption with a hot letter ("~D~ateiname") that belongs to a control: Alt+letter,
// the plain letter where the focused control does not take letters, or a click on the
// caption moves the focus to that control.
#include <final/final.h>

#include <string>

#include "ui/guarded.h"

namespace sora::ui {

class HotLabel final : public Guarded<finalcut::FLabel> {
  public:
    // caption: UTF-8 with its hot letter in tildes; target must live as long as the label.
    HotLabel(finalcut::FWidget* parent, const std::string& caption, finalcut::FWidget* target);

    void onAccel(finalcut::FAccelEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;

  private:
    finalcut::FWidget* target_;
};

}  // namespace sora::ui
