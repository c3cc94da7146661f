/*
 * Builds one PrinterOutput from this machine's ports, clock, program directory and print service.
 */
#include "report/system_printer_output.h"

#include <filesystem>

#include "platform/clock.h"
#include "platform/program_path.h"

namespace sora {

// ports_ and cups_ are declared before output_, so both exist before output_ takes them.
SystemPrinterOutput::SystemPrinterOutput()
    : output_(ports_, TheSystemClock(), std::filesystem::path(ProgramPath()).parent_path().string(),
              &cups_) {}

}  // namespace sora
