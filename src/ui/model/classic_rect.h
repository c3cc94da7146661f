#pragma once
// Classic bounds: x1, y1 the top-left cell, x2, y2 just outside the bottom-right one. For a
// view in a dialog they count from the dialog's top-left corner, its frame included; for a
// window they count from the desktop's top-left corner.

namespace sora::ui {

struct ClassicRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }

    bool operator==(const ClassicRect& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

}  // namespace sora::ui
