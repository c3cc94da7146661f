#pragma once
// Roles a window on the desktop may take, next to its toolkit window class.

namespace sora::ui {

// Tiling and cascading arrange the visible windows that derive from this (editor windows
// do; gadget windows do not). While one is visible, tiling and cascading are enabled.
class TileableWindow {
  public:
    virtual ~TileableWindow() = default;
};

// A window that may refuse to close, e.g. an editor with unsaved changes that asks first.
class CloseQuery {
  public:
    virtual ~CloseQuery() = default;
    // Asks the user if need be; true when the window may close.
    virtual bool MayClose() = 0;
};

}  // namespace sora::ui
