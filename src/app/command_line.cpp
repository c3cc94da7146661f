/*
 * Parses and answers the program's command-line options before the full-screen program starts.
 * ParseCommandLine turns the arguments into one action. Answer prints the help, the version or the
 * copy report, or the usage for a bad option. AnswerCommandLine applies both to argv and checks
 * that the output reached its stream. A nullopt result means no option was given, and the caller
 * goes on to run the program.
 */
#include "app/command_line.h"

#include <final/fconfig.h>

#include <filesystem>

#include "app/data_files.h"
#include "platform/visible_text.h"

namespace sora {
namespace {

const char* const kUsage = "Aufruf: sora [--help | --version | --init]\n";

const char* const kDescription =
    "sora berechnet für Amateurfunkstellen die Sicherheitsabstände für Personen und für\n"
    "Träger von Herzschrittmachern, die höchste Sendeleistung für einen Abstand und\n"
    "Feldstärken nach Vfg. 306/97 und DIN VDE 0848. Ohne Option startet es als\n"
    "Vollbildprogramm im Terminal.\n";

const char* const kFiles =
    "Dateien im aktuellen Verzeichnis:\n"
    "  grenzw.txt    Feldstärkegrenzwerte je Band; ohne sie startet das Programm nicht.\n"
    "                Geänderte Grenzwerte werden hier gespeichert.\n"
    "  VDE.RES       Statuszeile und gespeicherte Dialoge\n"
    "  info.txt      Informationstext zum Lesen und Bearbeiten\n"
    "  ergebnis.txt  Bericht der letzten Berechnung, bei jeder Rechnung neu geschrieben\n"
    "  datblatt.txt  Datenblatt zum Sicherheitsabstand nach Vfg. 306/97\n"
    "  sora.HLP      Hilfetext; fehlt er hier, gilt der neben dem Programm oder der im\n"
    "                Verzeichnis der mitgelieferten Dateien\n"
    "  DDHHMMSS.PRN  Druckausgabe, wenn beim Start kein Drucker bereit ist: im\n"
    "                Programmverzeichnis, sonst hier\n";

const char* const kOptions =
    "Optionen:\n"
    "  --help     zeigt diese Übersicht\n"
    "  --version  zeigt die Version des Programms und des Toolkits\n"
    "  --init     kopiert die mitgelieferten Dateien ins aktuelle Verzeichnis;\n"
    "             vorhandene Dateien bleiben unverändert\n";

// Any other string, including an empty one, counts as Bad.
CommandLineAction ActionOf(const std::string& argument) {
    if (argument == "--help") return CommandLineAction::Help;
    if (argument == "--version") return CommandLineAction::Version;
    if (argument == "--init") return CommandLineAction::Init;
    return CommandLineAction::Bad;
}

void PrintHelp(std::ostream& out) {
    // The data directory is looked up when the help is printed; an empty path is shown as not
    // found.
    const std::filesystem::path dataDir = ProgramDataDir();
    out << kUsage << '\n'
        << kDescription << '\n'
        << kFiles << '\n'
        << kOptions << '\n'
        << "Mitgelieferte Dateien: " << (dataDir.empty() ? "nicht gefunden" : dataDir.string())
        << '\n';
}

std::optional<int> Answer(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.action) {
        case CommandLineAction::Run:
            // No text is printed, and the caller runs the program.
            return std::nullopt;
        case CommandLineAction::Help:
            PrintHelp(out);
            return 0;
        case CommandLineAction::Version:
            out << "sora " << SORA_VERSION << "\nToolkit: FINAL CUT " << F_VERSION << '\n';
            return 0;
        case CommandLineAction::Init:
            // Copies from the data directory into the current one; the exit code is that of the
            // copy.
            return CopyShippedDataFiles(ProgramDataDir(), ".", out, err);
        case CommandLineAction::Bad:
            err << "sora: " << commandLine.error << "\n\n" << kUsage << '\n' << kOptions;
            return kBadOptionExitCode;
    }
    // Reached only for a value outside the enum, which is then treated like a bad option.
    return kBadOptionExitCode;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // Every argument is checked before the count. For "--help -x" the error therefore names -x
        // rather than saying that only one option is allowed.
        if (ActionOf(argument) != CommandLineAction::Bad) continue;
        // A leading dash makes it an unknown option, anything else an unexpected argument; the
        // name goes through VisibleText before it enters the message.
        const bool option = !argument.empty() && argument[0] == '-';
        return {CommandLineAction::Bad,
                std::string(option ? "unbekannte Option „" : "unerwartetes Argument „") +
                    VisibleText(argument) + "“"};
    }
    // With no arguments, the default CommandLine is returned, which means Run.
    if (arguments.empty()) return {};
    if (arguments.size() > 1) return {CommandLineAction::Bad, "nur eine Option auf einmal"};
    // Exactly one valid option remains: its action, with an empty error text.
    return {ActionOf(arguments.front()), {}};
}

std::optional<int> AnswerCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    // argv[0], the program name, is skipped when present; with argc 0 the vector is empty.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<int> exitCode = Answer(ParseCommandLine(arguments), out, err);
    // Output that went nowhere (a full disk) is no success.
    if (exitCode && !out.flush()) {
        err << "sora: Die Ausgabe kann nicht geschrieben werden.\n";
        return 1;
    }
    return exitCode;
}

}  // namespace sora
