#pragma once
// The one printing channel of the program, chosen once at start-up and kept for the whole
// run: the first ready parallel printer port, else the default destination of the print
// service (CUPS) when it accepts jobs, else a new .PRN file named by the day and time.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cups_printer.h"
#include "platform/printer_ports.h"

namespace sora {

// The status byte that counts as "ready" when printing.
inline constexpr std::uint8_t kStatusReady = 0x90;
// PrinterPort when no port was ready at start-up.
inline constexpr int kNoPrinterPort = 255;

enum class OutputChannel {
    None,     // not chosen yet, or no .PRN file could be created
    Port,     // a parallel printer port
    Cups,     // the print service's default destination
    PrnFile,  // the .PRN file
};

class PrinterOutput {
  public:
    // programDirectory: where the .PRN file goes first (the directory of the program's own
    // file); empty for the current directory. cups may be null: no print service.
    PrinterOutput(PrinterPorts& ports, const Clock& clock, std::string programDirectory,
                  CupsPrinter* cups);
    // Closes the channel and deletes the .PRN file if it is still empty.
    ~PrinterOutput();
    PrinterOutput(const PrinterOutput&) = delete;
    PrinterOutput& operator=(const PrinterOutput&) = delete;

    int CountPrinterPorts() const;
    // The status byte of port 1 to 4; 2 for any other port number.
    std::uint8_t PrinterStatus(int port) const;
    // The lowest port among 1 to CountPrinterPorts() whose status is 0x50, 0x90 or 0xD0;
    // kNoPrinterPort when there is none.
    int FindReadyPrinter() const;
    // Whether the chosen output would print now: the chosen port reports exactly 0x90, or
    // the print service's destination is idle or printing and accepts jobs. The .PRN file
    // is never a ready printer.
    bool PrinterReady() const;

    // Chooses and opens the channel. Reports nothing: when no .PRN file can be created,
    // the channel is None and printing says so. Does nothing when called again.
    void InitPrinterOutput();
    // Closes the channel; deletes the .PRN file when nothing was printed into it. Safe to
    // call more than once and from a signal handler (only system calls that are safe there).
    void DeleteEmptyPrnFile() noexcept;

    int PrinterPort() const { return printerPort_; }
    // The full name of the .PRN file; empty unless the channel is or was meant to be the file.
    const std::string& PrnFileName() const { return prnFileName_; }
    OutputChannel Channel() const { return channel_; }
    // The output as the user knows it: "LPT1 (/dev/lp0)", "Drucker office (CUPS)" or the
    // file's name.
    std::string Name() const;
    // Why no .PRN file could be created (an errno), when the channel is None after start-up.
    int PrnFileError() const { return prnFileError_; }

    // Prints lines (UTF-8) as one print: to a port or the file in code page 437, each line
    // followed by CR LF, flushed when done; to the print service as one plain-text job in
    // UTF-8 with the title. No lines print nothing. Returns an empty text, or why the print
    // failed (German).
    std::string Print(const std::string& title, const std::vector<std::string>& lines);

  private:
    void OpenPrnFile();

    PrinterPorts& ports_;
    const Clock& clock_;
    std::string programDirectory_;
    CupsPrinter* cups_;

    bool initialised_ = false;
    OutputChannel channel_ = OutputChannel::None;
    int printerPort_ = kNoPrinterPort;
    std::unique_ptr<PrinterDevice> device_;
    std::string cupsDestination_;
    std::string prnFileName_;
    int prnFd_ = -1;
    int prnFileError_ = 0;
    std::atomic<bool> closed_{false};
};

// The name of the .PRN file for a moment: day, hour, minute and second, each with two
// digits, then ".PRN" ("05090703.PRN" on the 5th at 09:07:03).
std::string PrnFileNameFor(const DateTime& now);

}  // namespace sora
