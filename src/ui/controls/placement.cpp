/*
 * Converts layout bounds into toolkit geometry: the widget sits at the bounds' top-left corner and
 * takes their width and height.
 */
#include "ui/controls/placement.h"

#include <final/final.h>

#include <algorithm>

namespace sora::ui {

namespace {

// Clamps to one cell, so a zero or negative extent, such as a width of 1 less the shadow column,
// still gives a size the toolkit can use.
std::size_t Extent(int cells) { return static_cast<std::size_t>(std::max(cells, 1)); }

}  // namespace

void Place(finalcut::FWidget& widget, const Bounds& bounds) {
    widget.setGeometry(finalcut::FPoint{bounds.x1, bounds.y1},
                       finalcut::FSize{Extent(bounds.Width()), Extent(bounds.Height())});
}

void PlaceWithShadow(finalcut::FWidget& widget, const Bounds& bounds) {
    widget.setGeometry(finalcut::FPoint{bounds.x1, bounds.y1},
                       finalcut::FSize{Extent(bounds.Width() - 1), Extent(bounds.Height() - 1)});
}

}  // namespace sora::ui
