#pragma once
// The waiting window: "Bitte warten", 41 x 4 cells, cyan, centred on the desktop, without
// close or zoom icon, showing one line of text while the program is busy (printing).
#include <final/final.h>

#include <memory>
#include <string>

#include "ui/guarded.h"

namespace sora::ui {

class Application;

class WaitWindow final : public Guarded<finalcut::FDialog> {
  public:
    WaitWindow(Application& app, const std::string& text);

  private:
    void resetColors() override;
};

// Shows the window with text and draws it at once; null when it could not be made (the
// caller goes on without it).
std::unique_ptr<WaitWindow> ShowWaitWindow(Application& app, const std::string& text);

// Removes the window; what it covered is drawn again.
void CloseWaitWindow(std::unique_ptr<WaitWindow> window);

}  // namespace sora::ui
