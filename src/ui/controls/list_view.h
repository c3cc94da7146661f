#pragma once
// A one-column list of texts with a scroll bar in its right column. One tab stop: the
// arrow keys, PgUp, PgDn, Home and End move the selection, a typed character selects the
// next entry that starts with it, a click selects, Enter or a double click activates the
// selected entry. The texts are asked for by index and only for the rows shown, so a list
// of a hundred thousand entries costs no more than a short one.
#include <final/final.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/guarded.h"
#include "ui/help_context.h"
#include "ui/model/list_cursor.h"

namespace sora::ui {

class ListView final : public Guarded<finalcut::FWidget>, public HelpContextCarrier {
  public:
    // The text of an entry, UTF-8 (control characters are shown visibly).
    using TextOf = std::function<std::string(std::size_t index)>;

    explicit ListView(finalcut::FWidget* parent);

    // A new list; its first entry is selected.
    void SetEntries(std::size_t count, TextOf textOf);
    std::optional<std::size_t> Selected() const;

    // Told when the user moved the selection, and when an entry is activated.
    void OnSelectionMoved(std::function<void()> handler) { moved_ = std::move(handler); }
    void OnActivated(std::function<void()> handler) { activated_ = std::move(handler); }

    using finalcut::FWidget::setGeometry;
    void setGeometry(const finalcut::FPoint& pos, const finalcut::FSize& size,
                     bool adjust = true) override;

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* event) override;
    void onWheel(finalcut::FWheelEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;
    void onShow(finalcut::FShowEvent* event) override;

  private:
    void draw() override;
    void Changed(bool moved);
    void SyncScrollbar();
    void OnScrollbar();
    // The entry under a mouse row (1-based); nullopt below the last one.
    std::optional<std::size_t> EntryAt(int row) const;

    ListCursor cursor_;
    TextOf textOf_;
    std::function<void()> moved_;
    std::function<void()> activated_;
    finalcut::FScrollbar* scrollbar_;
};

}  // namespace sora::ui
