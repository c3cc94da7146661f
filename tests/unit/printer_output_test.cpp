/*
 * Checks PrinterOutput, which chooses an output once in InitPrinterOutput: the first ready
 * parallel port, else a print service destination that accepts jobs, else a .PRN file named by the
 * clock in the program directory or the current one, else none. Print then sends a list of lines
 * to that channel and returns an empty string or a reason. PrinterReady asks only the chosen
 * channel. DeleteEmptyPrnFile removes the .PRN file only when nothing is in it.
 */
#include "report/printer_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fake_printing.h"
#include "support/fixed_clock.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

// The 5th of a month at 09:07:03.
const DateTime kStart{2024, 3, 5, 9, 7, 3};

// A printer output in a temporary working directory whose program directory is "prog".
struct OutputFixture {
    // Count -1 means as many ports as statuses. The "prog" directory is made only after
    // construction, so the constructor must not need it.
    explicit OutputFixture(std::vector<std::uint8_t> statuses, CupsPrinter* cups = nullptr,
                           int count = -1)
        : ports(std::move(statuses), count), output(ports, clock, "prog", cups) {
        fs::create_directory(dir.path() / "prog");
    }
    test::TempWorkDir dir;
    test::FixedClock clock{kStart};
    test::FakePorts ports;
    PrinterOutput output;
};

TEST(PrinterOutput, ChoosesTheFirstReadyPortAndIsReadyOnlyAtStatus144) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> statuses;
        int count;  // -1: as many as statuses
        int port;
        bool ready;
    };
    // 0x90 (144) is ready. 0xD0 and 0x50 are taken at start, but PrinterReady stays false for
    // them. 0x91 adds bit 0 and is refused outright. A count of 1 hides port 2 even when it is
    // ready.
    const Case cases[] = {
        {"LPT2 ready, LPT1 present but not ready", {0x30, 0x90}, -1, 2, true},
        {"LPT1 and LPT3 ready", {0x90, 0x30, 0x90}, -1, 1, true},
        {"208 is taken at start but is not ready", {0xD0}, -1, 1, false},
        {"80 is taken at start but is not ready", {0x30, 0x50}, -1, 2, false},
        {"144 with the time-out bit is not ready", {0x91}, -1, kNoPrinterPort, false},
        {"ports beyond the count are not asked", {0x30, 0x90}, 1, kNoPrinterPort, false},
        {"no ports", {}, -1, kNoPrinterPort, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OutputFixture f(c.statuses, nullptr, c.count);
        // FindReadyPrinter must name the same port InitPrinterOutput then chooses.
        EXPECT_EQ(f.output.FindReadyPrinter(), c.port);
        f.output.InitPrinterOutput();
        EXPECT_EQ(f.output.PrinterPort(), c.port);
        EXPECT_EQ(f.output.Channel(),
                  c.port == kNoPrinterPort ? OutputChannel::PrnFile : OutputChannel::Port);
        EXPECT_EQ(f.output.PrinterReady(), c.ready);
    }
}

TEST(PrinterOutput, PortNumbersOutsideOneToFourHaveStatusTwo) {
    OutputFixture f({0x90, 0x90, 0x90, 0x90});
    // Ports outside 1 to 4 answer 2 whatever the fake holds, while port 4 gives its real status.
    for (int port : {0, 5, 255}) EXPECT_EQ(f.output.PrinterStatus(port), 2) << port;
    EXPECT_EQ(f.output.PrinterStatus(4), 0x90);
}

TEST(PrinterOutput, ReadinessIsAskedOfTheChosenOutputOnly) {
    // LPT1 was chosen and goes off line while LPT2 becomes ready: the lines still go to
    // LPT1, so the printer is not ready.
    OutputFixture port({0x90, 0x30});
    port.output.InitPrinterOutput();
    port.ports.SetStatus(1, 0x30);
    port.ports.SetStatus(2, 0x90);
    // Readiness is asked of the port again on each call, not remembered from the start.
    EXPECT_FALSE(port.output.PrinterReady());
    port.ports.SetStatus(1, 0x90);
    EXPECT_TRUE(port.output.PrinterReady());

    // The .PRN file stays the output when a printer is switched on later.
    OutputFixture file({0x30});
    file.output.InitPrinterOutput();
    file.ports.SetStatus(1, 0x90);
    // The channel is fixed at start and never moves to a printer that appears later.
    EXPECT_FALSE(file.output.PrinterReady());
    EXPECT_EQ(file.output.Channel(), OutputChannel::PrnFile);
}

TEST(PrinterOutput, ThePrintServiceIsThePrinterWhenNoPortIsReady) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> statuses;
        bool haveService;
        bool accepting;
        OutputChannel channel;
    };
    const Case cases[] = {
        {"a ready port comes first", {0x90}, true, true, OutputChannel::Port},
        {"no ready port: the default destination", {0x30}, true, true, OutputChannel::Cups},
        {"a destination that rejects jobs", {}, true, false, OutputChannel::PrnFile},
        {"no print service", {}, false, false, OutputChannel::PrnFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FakeCups cups;
        cups.accepting = c.accepting;
        OutputFixture f(c.statuses, c.haveService ? &cups : nullptr);
        f.output.InitPrinterOutput();
        EXPECT_EQ(f.output.Channel(), c.channel);
        // No .PRN file unless it is the output.
        EXPECT_EQ(fs::is_empty("prog"), c.channel != OutputChannel::PrnFile);
    }
}

TEST(PrinterOutput, APrintIsOneJobOfTheServiceInUtf8) {
    test::FakeCups cups;
    OutputFixture f({}, &cups);
    f.output.InitPrinterOutput();
    // The service name includes the destination, here "office".
    EXPECT_EQ(f.output.Name(), "Drucker office (CUPS)");
    EXPECT_TRUE(f.output.PrinterReady());
    cups.ready = false;
    EXPECT_FALSE(f.output.PrinterReady());

    EXPECT_EQ(f.output.Print("ergebnis.txt", {"Größe", "", "µV/m"}), "");
    // An empty list submits no job, so only one job exists afterwards. Each line is followed by an
    // LF in the UTF-8 job text.
    EXPECT_EQ(f.output.Print("ergebnis.txt", {}), "");
    ASSERT_EQ(cups.jobs.size(), 1u);
    EXPECT_EQ(cups.jobs[0].destination, "office");
    EXPECT_EQ(cups.jobs[0].title, "ergebnis.txt");
    EXPECT_EQ(cups.jobs[0].text, "Größe\n\nµV/m\n");

    cups.failure = "printer gone";
    // A service failure is returned as its own text.
    EXPECT_EQ(f.output.Print("ergebnis.txt", {"x"}), "printer gone");
}

TEST(PrinterOutput, APortAnsweringButNotOpeningLeavesThePrnFile) {
    OutputFixture f({0x90});
    f.ports.opensForPrinting = false;
    f.output.InitPrinterOutput();
    // A port that answers 0x90 but cannot be opened for printing is dropped, and the .PRN file is
    // used.
    EXPECT_EQ(f.output.PrinterPort(), kNoPrinterPort);
    EXPECT_EQ(f.output.Channel(), OutputChannel::PrnFile);
}

TEST(PrinterOutput, APortPrintsCodePage437WithCrLfAndTellsWhyAWriteFailed) {
    OutputFixture f({0x30, 0x90});
    f.output.InitPrinterOutput();
    EXPECT_EQ(f.output.Name(), "LPT2 (fake)");
    EXPECT_EQ(f.output.Print("t", {"Größe", ""}), "");
    EXPECT_EQ(f.ports.Printed(2),
              "Gr\x94\xE1"
              "e\r\n\r\n");
    f.ports.FailWritesWith(ENOSPC);
    // ENOSPC on a port is reported as a paper problem. The same errno under the .PRN file is
    // reported as a full disk.
    EXPECT_EQ(f.output.Print("t", {"x"}), "kein Papier im Drucker");
}

TEST(PrinterOutput, ThePrnFileIsNamedByDayAndTimeAndGoesWhenNothingWasPrinted) {
    EXPECT_EQ(PrnFileNameFor(kStart), "05090703.PRN");
    // The name is day, hour, minute and second only, so the month and year do not appear.
    EXPECT_EQ(PrnFileNameFor({2024, 12, 31, 23, 59, 58}), "31235958.PRN");

    OutputFixture f({});
    f.output.InitPrinterOutput();
    const fs::path expected = f.dir.path() / "prog" / "05090703.PRN";
    EXPECT_EQ(f.output.PrnFileName(), expected.string());
    EXPECT_EQ(f.output.Name(), expected.string());
    // The file exists right after InitPrinterOutput, before anything is printed.
    EXPECT_TRUE(fs::exists(expected));
    f.output.DeleteEmptyPrnFile();
    EXPECT_FALSE(fs::exists(expected));
    f.output.DeleteEmptyPrnFile();  // the signal path and the normal end may both come
}

// Each Print appends to the .PRN file and is written out before it returns. A file with content
// survives DeleteEmptyPrnFile.
TEST(PrinterOutput, PrintsFollowEachOtherInThePrnFileWhichIsKept) {
    OutputFixture f({});
    f.output.InitPrinterOutput();
    EXPECT_EQ(f.output.Print("t", {"Größe", "x"}), "");
    EXPECT_EQ(f.output.Print("t", {"Größe", "x"}), "");
    const std::string once =
        "Gr\x94\xE1"
        "e\r\nx\r\n";
    // Each print is on disk as soon as it is done.
    EXPECT_EQ(test::ReadBytes(f.output.PrnFileName()), once + once);
    f.output.DeleteEmptyPrnFile();
    EXPECT_EQ(test::ReadBytes(f.output.PrnFileName()), once + once);
}

TEST(PrinterOutput, AnEarlierPrnFileOfTheSameNameKeepsWhatWasPrintedIntoIt) {
    // Another month, same day and second: the name repeats.
    OutputFixture f({});
    test::WriteBytes("prog/05090703.PRN", "earlier\r\n");
    // An earlier file of the same name is opened for appending, not truncated. Since it is not
    // empty, it is not deleted.
    f.output.InitPrinterOutput();
    f.output.DeleteEmptyPrnFile();
    EXPECT_EQ(test::ReadBytes("prog/05090703.PRN"), "earlier\r\n");

    OutputFixture g({});
    test::WriteBytes("prog/05090703.PRN", "earlier\r\n");
    g.output.InitPrinterOutput();
    g.output.Print("t", {"later"});
    EXPECT_EQ(test::ReadBytes("prog/05090703.PRN"), "earlier\r\nlater\r\n");
}

TEST(PrinterOutput, ThePrnFileGoesToTheCurrentDirectoryWhenTheProgramsCannotTakeIt) {
    OutputFixture f({});
    fs::remove("prog");
    f.output.InitPrinterOutput();
    EXPECT_EQ(f.output.Channel(), OutputChannel::PrnFile);
    // With the program directory gone, the file falls back to the current directory.
    EXPECT_EQ(f.output.PrnFileName(), (f.dir.path() / "05090703.PRN").string());
    EXPECT_TRUE(fs::exists("05090703.PRN"));
}

TEST(PrinterOutput, NoChannelWhenNeitherDirectoryTakesTheFile) {
    OutputFixture f({});
    fs::remove("prog");
    // A current directory that has been removed cannot take a new file, not even for root.
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(f.dir.path() / "gone");
    f.output.InitPrinterOutput();
    EXPECT_EQ(f.output.Channel(), OutputChannel::None);
    // The reason of the last failed attempt is kept for the message.
    EXPECT_EQ(f.output.PrnFileError(), ENOENT);
    // Without a channel, Print returns a reason instead of an empty string.
    EXPECT_NE(f.output.Print("t", {"x"}), "");
    // Called with no file at all, this must simply return.
    f.output.DeleteEmptyPrnFile();
}

}  // namespace
}  // namespace sora
