#pragma once
// Printing a text file to the printer output: the result file from a calculation dialog's
// "Dr~u~cken", and any file of an editor window as it is stored on disk.
#include <functional>
#include <string>
#include <vector>

#include "platform/user_messages.h"
#include "report/printer_output.h"

namespace sora {

// Lines longer than this are cut; the rest of such a line is not printed.
inline constexpr std::size_t kMaxPrintLineLength = 255;

// Prints a text file for "Dr~u~cken": when the output is not ready now, the warning
// "Drucker off Line!!!" comes first and printing goes on. A file that does not exist yet
// (no calculation so far), one that cannot be read, an output that could not be opened at
// start-up and a print that fails each get a German box; the program goes on.
void PrintTextFile(const std::string& fileName, PrinterOutput& output, UserMessages& messages);

// Runs the print; the application shows its waiting window around it.
using PrintWaiting = std::function<void(const std::function<void()>& print)>;

// Prints the file of an editor window as it is stored on disk, without asking whether the
// printer is ready. A file that cannot be read and a print that fails get a German box.
void PrintFileAsStored(const std::string& fileName, PrinterOutput& output, UserMessages& messages,
                       const PrintWaiting& waiting = {});

}  // namespace sora
