#include "app/program.h"

#include <final/final.h>

#include <iostream>

#include "app/app_texts.h"
#include "app/calc_app.h"
#include "app/help_service.h"
#include "app/stream_error_report.h"
#include "platform/clock.h"
#include "platform/program_path.h"
#include "ui/model/resource_file.h"
#include "ui/model/stored_objects.h"
#include "vfg30697/limit_records.h"
#include "vfg30697/limits_file.h"

namespace sora {
namespace {

// The steps below that are empty join with later parts of the program; each is called at
// its place in the start-up.

// The printer port or .PRN file, chosen once per run before the application exists.
// Joins with the printer output: InitPrinterOutput.
void ChoosePrinterOutput() {}

// Joins with the editor windows: the editors' prompts and error boxes.
void InstallEditorDialogs() {}

// The hidden editor window whose editor is the clipboard, help context 88.
// Joins with the editor windows; sets CalcApp::ClipWindow.
void CreateClipboardWindow(CalcApp& /*app*/) {}

// Deletes the .PRN file at the end when nothing was printed into it.
// Joins with the printer output: DeleteEmptyPrnFile.
void CleanUpPrinterOutput() {}

// The exit code when the program had to stop on an error of its own.
constexpr int kInternalError = 70;

}  // namespace

int RunProgram(int argc, char* argv[]) {
    ChoosePrinterOutput();
    // The calculators' records, limits and quantities live for the whole run.
    static CalcData data;
    // Before the screen is taken over, so that conversion errors go to the console; a
    // limits file that cannot be read ends the program with its error number.
    if (const int failure = LoadLimitsAtStartup(data.limits, std::cout); failure != 0) {
        return failure;
    }
    // There is no heap to cap on Linux: running out of memory when a window is made gives
    // the out-of-memory box instead.
    InstallEditorDialogs();
    StreamErrorReporter streamErrors;
    // The readers of all stored object types are registered with the resource file.
    ui::ResourceFile resources(texts::kResourceFileName, ui::StandardResourceTypes());
    try {
        // Command-line arguments are not interpreted, not even the toolkit's own.
        int toolkitArgc = argc > 0 ? 1 : 0;
        finalcut::FApplication framework(toolkitArgc, argv);
        HelpService help(ProgramPath());
        CalcApp app(framework, resources, data, help, TheSystemClock());
        ResetAllDialogs(data);
        app.AddClock();
        CreateClipboardWindow(app);
        app.show();
        // Errors of the resource file, met before the screen was up, are shown now.
        streamErrors.ScreenIsUp(app.Messages());
        app.ShowStoredDialog(texts::kAboutBoxKey);
        FillLimitRecords(data.limits.texts, data.hsmLimits, data.psLimits);
        framework.exec();
    } catch (const std::exception& error) {
        // Every entry from the toolkit is guarded; what still gets here comes from the
        // toolkit itself. The terminal is restored by now.
        CleanUpPrinterOutput();
        std::cerr << "Unerwarteter Fehler: " << error.what() << '\n';
        return kInternalError;
    } catch (...) {
        CleanUpPrinterOutput();
        std::cerr << "Unerwarteter Fehler\n";
        return kInternalError;
    }
    CleanUpPrinterOutput();
    return 0;
}

}  // namespace sora
