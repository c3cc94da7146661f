#pragma once
// The printer output of the running program on this machine: the parallel ports under
// /dev, the system clock, the directory of the program's own file and the print service.
#include "platform/cups_printer.h"
#include "platform/printer_ports.h"
#include "report/printer_output.h"

namespace sora {

class SystemPrinterOutput {
  public:
    SystemPrinterOutput();
    PrinterOutput& Output() { return output_; }

  private:
    LinuxPrinterPorts ports_;
    LibCupsPrinter cups_;
    PrinterOutput output_;
};

}  // namespace sora
