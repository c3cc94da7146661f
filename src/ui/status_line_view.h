#pragma once
// The status line in the last screen row. It shows the items of its definition's first
// range that holds the current help context, and after them the hint for that context.
// Keys are drawn as the program writes them ("Alt+X"). An item's key works from anywhere
// while the item is shown; a click on an item sends its command.
#include <final/final.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/guarded.h"
#include "ui/model/status_line_def.h"

namespace sora::ui {

class GlobalKey;

class StatusLineView final : public Guarded<finalcut::FWindow> {
  public:
    using CommandSink = std::function<void(std::uint16_t)>;
    using EnabledQuery = std::function<bool(std::uint16_t)>;

    StatusLineView(finalcut::FWidget* parent, CommandSink send, EnabledQuery enabled);
    ~StatusLineView() override;

    // Replaces the definition; the items are chosen anew.
    void SetDefinition(StatusLineDef definition);
    // Chooses the items and the hint for helpCtx; does nothing when nothing changed.
    void FollowHelpContext(std::uint16_t helpCtx);
    // Redraws, e.g. after commands were enabled or disabled.
    void Refresh();
    // A note shown in place of the hint until it is taken away with "".
    void SetNote(std::string note);
    // The commands of the items shown now.
    std::vector<std::uint16_t> Commands() const;

  private:
    struct ShownItem {
        StatusItem item;
        int firstColumn = 0;  // 1-based, within the line
        int lastColumn = 0;
    };

    void ChooseItems();
    void draw() override;
    void adjustSize() override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;
    int ItemAt(int column) const;

    CommandSink send_;
    EnabledQuery enabled_;
    StatusLineDef definition_;
    std::uint16_t helpCtx_ = 0;
    bool chosen_ = false;
    std::vector<ShownItem> shown_;
    std::vector<GlobalKey*> keys_;
    std::string hint_;
    std::string note_;
    int pressedItem_ = -1;
};

}  // namespace sora::ui
