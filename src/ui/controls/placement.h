#pragma once
// Puts a control at its layout bounds. The form dialog is one row taller than its
// layout (the toolkit draws the title in a bar above the top frame line), which makes a
// child's client coordinates equal to its layout coordinates.
#include "ui/controls/bounds.h"

namespace finalcut {
class FWidget;
}

namespace sora::ui {

void Place(finalcut::FWidget& widget, const Bounds& bounds);

// For a control that draws a one-cell shadow right of and below itself (a button):
// the shadow takes the last column and row of the bounds.
void PlaceWithShadow(finalcut::FWidget& widget, const Bounds& bounds);

}  // namespace sora::ui
