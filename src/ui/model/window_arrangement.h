#pragma once
// Where tiling and cascading put the desktop's windows. Rectangles are in desktop cells;
// index 0 is the front window.
#include <cstddef>
#include <vector>

#include "ui/model/classic_rect.h"

namespace sora::ui {

// The windows side by side in columns of nearly equal height, filling the area without
// overlap; the columns on the right take one window more when the count does not divide.
// Empty when a window would be smaller than minWidth x minHeight.
std::vector<ClassicRect> TileRects(std::size_t count, ClassicRect area, int minWidth,
                                   int minHeight);

// Each window one cell right of and below the one behind it, all reaching the area's
// bottom-right corner; the back window covers the whole area. Empty when the front window
// would be smaller than minWidth x minHeight.
std::vector<ClassicRect> CascadeRects(std::size_t count, ClassicRect area, int minWidth,
                                      int minHeight);

}  // namespace sora::ui
