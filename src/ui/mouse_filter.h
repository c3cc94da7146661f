#pragma once
// The application's event fetch drops every mouse press except the left button alone:
// right and middle presses (and moves with those buttons held) are turned into plain
// mouse moves before the toolkit reads them. Views may therefore take any press they get
// as a left one.

namespace sora::ui {

// Call once, after the toolkit's application object exists.
void InstallMouseButtonFilter();

}  // namespace sora::ui
