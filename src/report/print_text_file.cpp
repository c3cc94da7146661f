/*
 * Reads a text file and sends its lines to the printer output, turning each failure into one
 * German message box instead of stopping the program. Both entry points follow the same order:
 * check that a channel was opened at start-up, read the file as code page 437 or UTF-8 while
 * cutting long lines, then print. PrintTextFile also warns when the output is not ready, and
 * PrintFileAsStored can run the print inside the caller's waiting window. After a box is shown the
 * call returns; nothing is retried.
 */
#include "report/print_text_file.h"

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/text_file.h"
#include "platform/utf8.h"

namespace sora {
namespace {

// The warning tells where the lines go: the .PRN file, or still the printer (a port that
// went off line after start-up, or a print service's destination that is stopped).
std::vector<std::string> OffLineLines(OutputChannel channel) {
    // Only the PrnFile channel sends the lines to the file; Port and Cups still get the job even
    // though they are not ready.
    if (channel == OutputChannel::PrnFile) {
        return {"Drucker off Line!!!", "", "Ergebnis wird in eine", "prn-Datei geschrieben!"};
    }
    return {"Drucker off Line!!!", "", "Ergebnis wird trotzdem an", "den Drucker geschickt!"};
}

std::vector<std::string> NoOutputLines(const PrinterOutput& output) {
    // Only the last part of the .PRN path that PrinterOutput last tried is shown, not the whole
    // directory.
    const std::string name = std::filesystem::path(output.PrnFileName()).filename().string();
    return {"",
            "Es kann nicht gedruckt werden: die Druckdatei",
            name + " lässt sich weder im Programmverzeichnis",
            "noch im aktuellen Verzeichnis anlegen",
            "(" + FileErrorText(output.PrnFileError()) + ").",
            ""};
}

std::vector<std::string> NotYetThereLines(const std::string& fileName) {
    return {"", "Die Datei " + fileName + " ist noch nicht vorhanden.",
            "Bitte zuerst eine Berechnung durchführen,", "dann drucken.", ""};
}

std::vector<std::string> UnreadableLines(const std::string& fileName, int errorNumber) {
    return {"", "Die Datei " + fileName, "kann nicht gelesen werden",
            "(" + FileErrorText(errorNumber) + ").", ""};
}

std::vector<std::string> PrintFailedLines(const PrinterOutput& output, const std::string& reason) {
    return {"", "Fehler beim Drucken auf", output.Name(), "(" + reason + ").", ""};
}

bool OutputAvailable(const PrinterOutput& output, UserMessages& messages) {
    if (output.Channel() != OutputChannel::None) return true;
    messages.Show(MessageKind::Error, NoOutputLines(output));
    return false;
}

// The file's lines, each cut to the longest line the printer output takes; nothing when the
// file cannot be read (the box has been shown).
std::optional<std::vector<std::string>> ReadPrintLines(const std::string& fileName,
                                                       UserMessages& messages,
                                                       bool missingMeansNotCalculated) {
    TextReadResult file = ReadTextFile(fileName, TextEncoding::Cp437OrUtf8);
    if (!file.ok) {
        // Only PrintTextFile passes true. There, a missing result file just means no calculation
        // has run yet, so it gets an information box. For an editor's file, ENOENT is an error
        // like any other.
        if (missingMeansNotCalculated && file.errorNumber == ENOENT) {
            messages.Show(MessageKind::Information, NotYetThereLines(fileName));
        } else {
            messages.Show(MessageKind::Error, UnreadableLines(fileName, file.errorNumber));
        }
        return std::nullopt;
    }
    for (auto& line : file.lines) {
        // The length is checked in bytes. Only the lines over the limit are handed to Utf8Left;
        // all others stay exactly as read.
        if (line.size() > kMaxPrintLineLength) line = Utf8Left(line, kMaxPrintLineLength);
    }
    return std::move(file.lines);
}

std::string JobTitle(const std::string& fileName) {
    const std::string name = std::filesystem::path(fileName).filename().string();
    // A path ending in a separator has an empty file name, so "dir/" keeps the whole text as the
    // job title.
    return name.empty() ? fileName : name;
}

void PrintLines(const std::string& fileName, const std::vector<std::string>& lines,
                PrinterOutput& output, UserMessages& messages, const PrintWaiting& waiting) {
    std::string failure;
    // Print returns an empty text on success and a German reason otherwise. Capturing by reference
    // lets the same lambda run with or without the waiting window.
    const auto print = [&] { failure = output.Print(JobTitle(fileName), lines); };
    if (waiting) {
        waiting(print);
    } else {
        print();
    }
    // The box comes only after the print, and any waiting window around it, has returned.
    if (!failure.empty()) messages.Show(MessageKind::Error, PrintFailedLines(output, failure));
}

}  // namespace

void PrintTextFile(const std::string& fileName, PrinterOutput& output, UserMessages& messages) {
    if (!OutputAvailable(output, messages)) return;
    // The file is read before the warning, so that a missing file is not announced as
    // being printed.
    const auto lines = ReadPrintLines(fileName, messages, true);
    if (!lines) return;
    // The warning never stops the print. With the PrnFile channel PrinterReady is always false, so
    // every print into the file first warns that the result goes to a .PRN file.
    if (!output.PrinterReady()) messages.Show(MessageKind::Warning, OffLineLines(output.Channel()));
    // An empty PrintWaiting makes PrintLines call the print directly.
    PrintLines(fileName, *lines, output, messages, {});
}

void PrintFileAsStored(const std::string& fileName, PrinterOutput& output, UserMessages& messages,
                       const PrintWaiting& waiting) {
    if (!OutputAvailable(output, messages)) return;
    // false: here a missing file is reported as unreadable, not as "no calculation yet".
    const auto lines = ReadPrintLines(fileName, messages, false);
    if (!lines) return;
    PrintLines(fileName, *lines, output, messages, waiting);
}

}  // namespace sora
