#pragma once
// A control's place within its dialog as the layout tables give it: x1, y1 of the
// first cell and x2, y2 one past the last, counted from the dialog's outer top-left
// corner (the frame is row 0 and column 0).
namespace sora::ui {

struct Bounds {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
};

}  // namespace sora::ui
