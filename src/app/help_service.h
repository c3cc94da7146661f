#pragma once
// Context help: finds the help file, reads it and shows the topic of a help context in
// the help window.
#include <string>

#include "ui/application.h"
#include "ui/model/help_contexts.h"

namespace sora {

namespace ui {
class HelpWindow;
}

class HelpService {
  public:
    // programPath: the program's own file, where the help file is looked for besides the
    // current directory.
    explicit HelpService(std::string programPath);

    // The help file as LocateHelpFile finds it now.
    std::string HelpFileName() const;

    // Reads the help file and runs the help window on the topic of helpCtx until it is
    // closed. When the file cannot be read, says so in the error box "Die Hilfedatei …
    // kann nicht geöffnet werden" and returns. Notes of the window (a reference that
    // leads nowhere) go to the status line.
    void Show(ui::Application& app, HelpCtx helpCtx);

    // Ends the help window that is shown, if one is.
    void Close();

  private:
    std::string programPath_;
    ui::HelpWindow* shown_ = nullptr;
};

}  // namespace sora
