#pragma once
// Classic geometry on the toolkit. A classic dialog of w x h cells has its title in the
// top frame line; the toolkit's dialog has a title bar above its top frame line, so it is
// made w x (h+1). Then a view's classic bounds inside the dialog are the toolkit's client
// coordinates unchanged.
#include <final/final.h>

#include "ui/model/classic_rect.h"

namespace sora::ui {

// A view inside a dialog.
void PlaceClassic(finalcut::FWidget& view, const ClassicRect& bounds);

// A button inside a dialog; its classic bounds include the shadow.
void PlaceClassicButton(finalcut::FButton& button, const ClassicRect& bounds);

// A dialog of the classic size, centred on the desktop; on a desktop smaller than the
// dialog it starts at the top-left corner.
void CentreClassicDialog(finalcut::FDialog& dialog, int width, int height);

// A dialog at classic bounds within the desktop (x and y count from the desktop's
// top-left cell, 0-based).
void PlaceClassicDialog(finalcut::FDialog& dialog, const ClassicRect& bounds);

// After the desktop has changed its size: whether the window still lies wholly on it.
bool LiesOnDesktop(finalcut::FDialog& window);
// The window at its present size, moved the shortest way onto the desktop.
void MoveOntoDesktop(finalcut::FDialog& window);
// The dialog at its present size, centred on the desktop as CentreClassicDialog does.
void CentreOnDesktop(finalcut::FDialog& dialog);

// A window larger than the desktop goes to the desktop's top-left corner either way.

}  // namespace sora::ui
