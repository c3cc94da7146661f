#pragma once
// The drop-down of an input line's history: a small "↓" button right of the line, and the
// list of earlier entries it opens below the line (Down in the line opens it as well).
// Enter or a double click chooses an entry, Esc closes the list without one.
#include <final/final.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/guarded.h"

namespace sora::ui {

class Application;

class HistoryButton final : public Guarded<finalcut::FWidget> {
  public:
    HistoryButton(finalcut::FWidget* parent, std::function<void()> pressed);

    void onMouseDown(finalcut::FMouseEvent* event) override;

  private:
    void draw() override;

    std::function<void()> pressed_;
};

// Runs the list of entries (newest first) below the input line; returns the one chosen.
std::optional<std::string> ChooseFromHistory(Application& app, const finalcut::FWidget& input,
                                             const std::vector<std::string>& entries);

}  // namespace sora::ui
