#include "app/help_service.h"

#include <fstream>
#include <utility>

#include "app/help_file.h"

namespace sora {

HelpService::HelpService(std::string programPath) : programPath_(std::move(programPath)) {}

std::string HelpService::HelpFileName() const { return LocateHelpFile(programPath_); }

void HelpService::Show(HelpCtx /*helpCtx*/, UserMessages& messages) {
    const std::string helpFile = HelpFileName();
    std::ifstream stream(helpFile);
    if (!stream) {
        messages.Show(MessageKind::Error, {HelpFileErrorText(helpFile)});
        return;
    }
    // Joins with the help viewer: the topic of helpCtx in a modal help window.
}

}  // namespace sora
