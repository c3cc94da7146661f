#include "app/program.h"

// clang-format off
#include <unistd.h>

#include <final/final.h>
// clang-format on

#include <iostream>

#include "app/app_texts.h"
#include "app/calc_app.h"
#include "app/data_files.h"
#include "app/help_contexts.h"
#include "app/help_service.h"
#include "app/stream_error_report.h"
#include "platform/clock.h"
#include "platform/program_path.h"
#include "platform/shutdown_signal.h"
#include "report/system_printer_output.h"
#include "ui/editor_windows.h"
#include "ui/event_loop.h"
#include "ui/model/resource_file.h"
#include "ui/model/stored_objects.h"
#include "vfg30697/limit_records.h"
#include "vfg30697/limits_file.h"

namespace sora {
namespace {

// The exit code when the program had to stop on an error of its own.
constexpr int kInternalError = 70;
// The exit code when there is no terminal to take over.
constexpr int kNoTerminal = 1;

// For a second shutdown signal, which ends the process at once: the empty .PRN file still
// goes.
PrinterOutput* printerForEmergency = nullptr;

void DeleteEmptyPrnFileInEmergency() noexcept {
    if (printerForEmergency != nullptr) printerForEmergency->DeleteEmptyPrnFile();
}

// Texts rescued when an earlier run was ended from outside are in the current directory.
void ReportRescueCopies(CalcApp& app) {
    const std::vector<std::string> copies = ui::RescueCopiesHere();
    if (copies.empty()) return;
    std::vector<std::string> lines = {"Beim letzten Programmende gesicherte Texte:", ""};
    constexpr std::size_t kShown = 8;
    for (std::size_t i = 0; i < copies.size() && i < kShown; ++i) lines.push_back(copies[i]);
    if (copies.size() > kShown)
        lines.push_back("und " + std::to_string(copies.size() - kShown) + " weitere");
    lines.push_back("");
    app.Messages().Show(MessageKind::Information, lines);
}

// The program with the screen taken over, from the application's set-up to the end of its
// event loop.
void RunOnScreen(int argc, char* argv[], CalcData& data, ui::ResourceFile& resources,
                 StreamErrorReporter& streamErrors, PrinterOutput& printer) {
    // Command-line arguments are not interpreted, not even the toolkit's own.
    int toolkitArgc = argc > 0 ? 1 : 0;
    ui::EventLoop framework(toolkitArgc, argv);
    HelpService help(ProgramPath());
    ui::EditorWindows editors;
    CalcApp app(framework, resources, data, help, printer, editors, TheSystemClock());
    // "Speichern als" and the first save of a new text ask with the file dialog.
    editors.SetSaveNameAsker(
        [&app](const std::string& current) { return app.AskSaveName(current); });
    ResetAllDialogs(data);
    app.AddClock();
    editors.CreateClipboard(app, hcClipboardWindow);
    app.show();
    // Errors of the resource file, met before the screen was up, are shown now.
    streamErrors.ScreenIsUp(app.Messages());
    app.ShowStoredDialog(texts::kAboutBoxKey);
    FillLimitRecords(data.limits.texts, data.hsmLimits, data.psLimits);
    ReportRescueCopies(app);
    framework.exec();
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // The printer port, the print service or the .PRN file, chosen once per run before the
    // application exists.
    SystemPrinterOutput printers;
    PrinterOutput& printer = printers.Output();
    printer.InitPrinterOutput();
    printerForEmergency = &printer;
    SetEmergencyAction(DeleteEmptyPrnFileInEmergency);

    // The calculators' records, limits and quantities live for the whole run.
    static CalcData data;
    // Before the screen is taken over, so that conversion errors go to the console; a
    // limits file that cannot be read ends the program with its error number.
    if (const int failure = LoadLimitsAtStartup(data.limits, std::cout); failure != 0) {
        ReportLimitsFileTemplate(failure, ProgramDataDir(), std::cout);
        return failure;
    }
    // Keys come from standard input and the screen goes to standard output; redirected,
    // the toolkit would run blind.
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::cerr << texts::kNeedsTerminal << '\n';
        return kNoTerminal;
    }
    // There is no heap to cap on Linux: running out of memory when a window is made gives
    // the out-of-memory box instead.
    StreamErrorReporter streamErrors;
    // The readers of all stored object types are registered with the resource file.
    ui::ResourceFile resources(texts::kResourceFileName, ui::StandardResourceTypes());
    int exitCode = 0;
    try {
        RunOnScreen(argc, argv, data, resources, streamErrors, printer);
    } catch (const std::exception& error) {
        // Every entry from the toolkit is guarded; what still gets here comes from the
        // toolkit itself. The terminal is restored by now.
        std::cerr << "Unerwarteter Fehler: " << error.what() << '\n';
        exitCode = kInternalError;
    } catch (...) {
        std::cerr << "Unerwarteter Fehler\n";
        exitCode = kInternalError;
    }
    SetEmergencyAction(nullptr);
    printer.DeleteEmptyPrnFile();
    if (const int signal = PendingShutdownSignal(); signal != 0 && exitCode == 0) {
        return ExitCodeForSignal(signal);
    }
    return exitCode;
}

}  // namespace sora
