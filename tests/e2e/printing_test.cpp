// Printing in a terminal: without a printer the result goes into the .PRN file beside the
// program, after the off-line warning.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "../unit/support/private_cupsd.h"
#include "tmux_driver.h"

namespace sora::e2e {
namespace {

namespace fs = std::filesystem;

const char* const kNoPrintServer = "/nonexistent/cups.sock";

// The program in a directory of its own, where its .PRN file goes.
class ProgramCopy {
  public:
    ProgramCopy() {
        std::string dir = (fs::temp_directory_path() / "sora-prog-XXXXXX").string();
        if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = dir;
        fs::copy_file(SORA_BINARY, dir_ / "sora");
    }
    ~ProgramCopy() { fs::remove_all(dir_); }
    // Options that start this copy with the given print service (a socket path; a path
    // that does not exist means none, whatever the machine has).
    DriverOptions Options(const std::string& cupsServer) const {
        DriverOptions options;
        options.binary = (dir_ / "sora").string();
        options.environment["CUPS_SERVER"] = cupsServer;
        return options;
    }
    // The .PRN files in the program's directory.
    std::vector<fs::path> PrnFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().extension() == ".PRN") files.push_back(entry.path());
        }
        return files;
    }

  private:
    fs::path dir_;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Printing, WithoutAPrinterDruckenWarnsAndThePrnFileHoldsTheResult) {
    ProgramCopy program;
    TmuxDriver driver(program.Options(kNoPrintServer));
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("S O R A"));
    ASSERT_EQ(program.PrnFiles().size(), 1u);  // made at start, empty
    driver.SendKeys({"Enter", "M-b", "i", "M-r", "M-u"});
    ASSERT_TRUE(driver.WaitFor("Drucker off Line!!!")) << driver.Screen();
    EXPECT_NE(driver.Screen().find("prn-Datei geschrieben!"), std::string::npos);
    driver.SendKey("Enter");
    const fs::path prn = program.PrnFiles().at(0);
    const auto holdsTheReport = [&] {
        return Read(prn).find("      Sicherheitsabstand nach DIN VDE 0848\r\n") !=
               std::string::npos;
    };
    ASSERT_TRUE(driver.WaitUntil([&](const std::string&) { return holdsTheReport(); }));
    EXPECT_EQ(Read(prn), driver.ReadFile("ergebnis.txt"));

    // F9 without a file window on the desktop.
    driver.SendKeys({"M-e", "F9"});
    EXPECT_TRUE(driver.WaitFor("Keine Datei auf dem Desktop")) << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("Keine Datei auf dem Desktop"));

    // F9 with the result text in front prints the file as stored, unsaved typing aside.
    const std::string report = driver.ReadFile("ergebnis.txt");
    driver.SendKeys({"M-e", "e"});
    ASSERT_TRUE(driver.WaitFor("ergebnis.txt")) << driver.Screen();
    driver.Type("ungespeichert ");
    driver.SendKey("F9");
    EXPECT_TRUE(driver.WaitUntil([&](const std::string&) { return Read(prn) == report + report; }))
        << Read(prn);
    driver.SendKeys({"M-F3", "n", "M-x"});
    EXPECT_EQ(driver.WaitForExit(), 0) << driver.Screen();
    // Printed into, the file stays.
    EXPECT_TRUE(holdsTheReport());
}

TEST(Printing, AnEmptyPrnFileIsDeletedAtTheEndAlsoWhenASignalEndsTheProgram) {
    struct Case {
        const char* how;
        int signal;  // 0: Alt+X
        int exitCode;
    };
    const Case cases[] = {{"Alt+X", 0, 0},
                          {"SIGTERM", SIGTERM, 143},
                          {"SIGINT", SIGINT, 130},
                          {"SIGHUP", SIGHUP, 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ProgramCopy program;
        TmuxDriver driver(program.Options(kNoPrintServer));
        driver.Start();
        ASSERT_TRUE(driver.WaitFor("S O R A"));
        ASSERT_EQ(program.PrnFiles().size(), 1u);
        if (c.signal == 0) {
            driver.SendKeys({"Enter", "M-x"});
        } else {
            ASSERT_EQ(::kill(driver.ProgramPid(), c.signal), 0);
        }
        EXPECT_EQ(driver.WaitForExit(), c.exitCode) << driver.Screen();
        EXPECT_TRUE(program.PrnFiles().empty());
        // The terminal is back to normal: no alternate screen, cursor on, no mouse reports.
        EXPECT_EQ(driver.PaneFormat("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0");
    }
}

TEST(Printing, WithAPrintServerDruckenPrintsTheResultThereAndMakesNoPrnFile) {
    test::PrivateCupsd cupsd;
    if (!cupsd.Problem().empty()) GTEST_SKIP() << "no print server here: " << cupsd.Problem();
    ProgramCopy program;
    DriverOptions options = program.Options(cupsd.Socket());
    // Neither the user's own default printer (~/.cups/lpoptions) nor the environment's
    // choose another one.
    options.environment["HOME"] = cupsd.Directory();
    options.unsetEnvironment = {"LPDEST", "PRINTER"};
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("S O R A"));
    EXPECT_TRUE(program.PrnFiles().empty());
    driver.SendKeys({"Enter", "M-b", "i", "M-r", "M-u"});
    // The printer is ready: no warning, and the text arrives at the printer.
    const auto printed = [&] {
        return cupsd.Printed().find("Sicherheitsabstand nach DIN VDE 0848") != std::string::npos;
    };
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!printed() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(printed()) << driver.Screen();
    EXPECT_EQ(driver.Screen().find("Drucker off Line!!!"), std::string::npos);
    driver.SendKeys({"M-e", "M-x"});
    EXPECT_EQ(driver.WaitForExit(), 0) << driver.Screen();
    EXPECT_TRUE(program.PrnFiles().empty());
}

}  // namespace
}  // namespace sora::e2e
