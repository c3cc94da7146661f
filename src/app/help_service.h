#pragma once
// Context help: finds the help file and shows the topic of a help context.
#include <string>

#include "platform/user_messages.h"
#include "ui/model/help_contexts.h"

namespace sora {

class HelpService {
  public:
    // programPath: the program's own file, where the help file is looked for besides the
    // current directory.
    explicit HelpService(std::string programPath);

    // The help file as LocateHelpFile finds it now.
    std::string HelpFileName() const;

    // Shows the topic of helpCtx; when the help file cannot be opened, says so in the
    // error box "Die Hilfedatei … kann nicht geöffnet werden" and returns.
    void Show(HelpCtx helpCtx, UserMessages& messages);

  private:
    std::string programPath_;
};

}  // namespace sora
