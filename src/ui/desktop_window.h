#pragma once
// Roles a window on the desktop may take, next to its toolkit window class.
#include <string>

namespace sora::ui {

// Tiling and cascading arrange the visible windows that derive from this (editor windows
// do; gadget windows do not). While one is visible, tiling and cascading are enabled.
class TileableWindow {
  public:
    virtual ~TileableWindow() = default;
};

// A window that shows a file: the editor windows and the clipboard window.
class FileWindow {
  public:
    virtual ~FileWindow() = default;
    // The title as the desktop gives it: the file's full name, "Clipboard" for the
    // clipboard window, "Untitled" for a window without a file.
    virtual std::string FileTitle() const = 0;
};

// A window with a number, which Alt+1 to Alt+9 choose it by.
class NumberedWindow {
  public:
    virtual ~NumberedWindow() = default;
    // 0 for a window without a number.
    virtual int WindowNumber() const = 0;
};

// A window that may refuse to close, e.g. an editor with unsaved changes that asks first.
class CloseQuery {
  public:
    virtual ~CloseQuery() = default;
    // Asks the user if need be; true when the window may close.
    virtual bool MayClose() = 0;
};

}  // namespace sora::ui
