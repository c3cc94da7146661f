#pragma once
// A group of radio buttons drawn as " ( ) text" and " (•) text", one item per row,
// filling further columns when there are more items than rows (a one-row cluster puts
// its items side by side). One tab stop; the arrow keys move the selection and thereby
// choose, a left click chooses the item under the mouse. Its value is the index of the
// chosen item.
#include <final/final.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/cluster_layout.h"
#include "ui/controls/data_binding.h"
#include "ui/guarded.h"
#include "ui/help_context.h"

namespace sora::ui {

class RadioCluster final : public Guarded<finalcut::FWidget>,
                           public HelpContextCarrier,
                           public IndexBindable {
  public:
    // items: UTF-8 texts, in index order. The number of rows is the cluster's height.
    RadioCluster(finalcut::FWidget* parent, std::vector<std::string> items);

    std::uint16_t Value() const { return value_; }
    // An index past the last item chooses the last one: the value always names an item.
    void SetValue(std::uint16_t index);

    std::uint16_t BoundIndex() const override { return Value(); }
    void SetBoundIndex(std::uint16_t index) override { SetValue(index); }

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;

  protected:
    void draw() override;

  private:
    ClusterLayout Layout() const;

    std::vector<std::wstring> items_;
    std::uint16_t value_ = 0;
};

}  // namespace sora::ui
