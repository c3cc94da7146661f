// Printing through a real print server: a cupsd of the test's own whose default printer
// writes into a file.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/cups_printer.h"
#include "report/print_text_file.h"
#include "report/printer_output.h"
#include "support/fake_printing.h"
#include "support/fixed_clock.h"
#include "support/private_cupsd.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Points the client library at the private server for the lifetime of the object.
class UseServer {
  public:
    explicit UseServer(const test::PrivateCupsd& cupsd) {
        Keep("CUPS_SERVER", cupsd.Socket().c_str());
        // Neither the user's own default printer nor the environment's choose another one.
        Keep("HOME", cupsd.Directory().c_str());
        Keep("LPDEST", nullptr);
        Keep("PRINTER", nullptr);
        cupsSetServer(nullptr);  // read CUPS_SERVER anew
    }
    ~UseServer() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        cupsSetServer(nullptr);
    }

  private:
    void Keep(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

bool PrintedWithin(const test::PrivateCupsd& cupsd, const std::string& text,
                   std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (cupsd.Printed().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// No parallel port, the program directory "prog" in a working directory with a result file.
struct Printing {
    Printing() {
        fs::create_directory("prog");
        test::WriteBytes("ergebnis.txt",
                         "Gr\x94\xE1"
                         "e 12.5 V/m\r\n\r\nEnde\r\n");
    }
    test::TempWorkDir dir;
    test::FixedClock clock{{2024, 3, 5, 9, 7, 3}};
    test::FakePorts ports{{}};
    LibCupsPrinter cups;
    PrinterOutput output{ports, clock, "prog", &cups};
    test::RecordingMessages messages;
};

TEST(CupsPrinting, TheDefaultDestinationPrintsEachPrintAsOneTextJob) {
    test::PrivateCupsd cupsd;
    if (!cupsd.Problem().empty()) GTEST_SKIP() << "no private print server: " << cupsd.Problem();
    UseServer server(cupsd);
    Printing p;
    p.output.InitPrinterOutput();
    ASSERT_EQ(p.output.Channel(), OutputChannel::Cups);
    EXPECT_EQ(p.output.Name(), "Drucker sora (CUPS)");
    EXPECT_TRUE(fs::is_empty("prog"));
    EXPECT_TRUE(p.output.PrinterReady());

    PrintTextFile("ergebnis.txt", p.output, p.messages);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_TRUE(PrintedWithin(cupsd, "Größe 12.5 V/m\n\nEnde\n", 30s)) << cupsd.Printed();
    cups_job_t* jobs = nullptr;
    const int jobCount = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "sora", 0, CUPS_WHICHJOBS_ALL);
    ASSERT_EQ(jobCount, 1);
    EXPECT_STREQ(jobs[0].title, "ergebnis.txt");
    cupsFreeJobs(jobCount, jobs);

    // A stopped printer is not ready: the warning, and the job waits in the queue.
    ASSERT_TRUE(cupsd.Command("cupsdisable"));
    EXPECT_FALSE(p.output.PrinterReady());
    PrintTextFile("ergebnis.txt", p.output, p.messages);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].lines[0], "Drucker off Line!!!");
}

TEST(CupsPrinting, ADefaultDestinationThatRejectsJobsLeavesThePrnFile) {
    test::PrivateCupsd cupsd;
    if (!cupsd.Problem().empty()) GTEST_SKIP() << "no private print server: " << cupsd.Problem();
    ASSERT_TRUE(cupsd.Command("cupsreject"));
    UseServer server(cupsd);
    Printing p;
    p.output.InitPrinterOutput();
    EXPECT_EQ(p.output.Channel(), OutputChannel::PrnFile);
    EXPECT_TRUE(fs::exists("prog/05090703.PRN"));
}

}  // namespace
}  // namespace sora
