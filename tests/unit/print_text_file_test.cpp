/*
 * Checks PrintTextFile and PrintFileAsStored against a PrinterOutput built on fake parallel ports,
 * a fixed clock and an optional fake print service. Each fixture writes a result file into a
 * temporary working directory. InitPrinterOutput is called before printing, because it chooses
 * where the lines go. The tests then compare the bytes that reached a port or the .PRN file, or
 * the jobs the service got, and the message boxes that were recorded.
 */
#include "report/print_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fake_printing.h"
#include "support/fixed_clock.h"
#include "support/recording_messages.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

// Shown when no port was ready at start and the lines go to the .PRN file.
const std::vector<std::string> kPrnWarning = {"Drucker off Line!!!", "", "Ergebnis wird in eine",
                                              "prn-Datei geschrieben!"};
// Shown when the chosen port is not ready now but still receives the lines.
const std::vector<std::string> kPortWarning = {
    "Drucker off Line!!!", "", "Ergebnis wird trotzdem an", "den Drucker geschickt!"};

// A result file in code page 437 as the program writes it, with LF-only line ends from an
// editor in between, an empty line and a line longer than a printer line.
const std::string kLongLine(300, 'x');
const std::string kResultFile =
    "Gr\x94\xE1"
    "e\r\n\nEnde\r\n" +
    kLongLine;
// The expected output: the LF-only and missing line ends both become CR LF, the empty line is
// kept, and the long line is cut to 255 bytes with the rest dropped.
const std::string kPrinted =
    "Gr\x94\xE1"
    "e\r\n\r\nEnde\r\n" +
    kLongLine.substr(0, 255) + "\r\n";

// A working directory with a result file and a printer output whose program directory is
// the working directory itself.
struct PrintFixture {
    // Members are built in declaration order, so dir and clock exist before output takes the
    // directory path. The relative result file lands in the working directory.
    explicit PrintFixture(std::vector<std::uint8_t> statuses, CupsPrinter* cups = nullptr)
        : ports(std::move(statuses)), output(ports, clock, dir.path().string(), cups) {
        test::WriteBytes("ergebnis.txt", kResultFile);
    }
    std::string PrnBytes() const { return test::ReadBytes(output.PrnFileName()); }

    test::TempWorkDir dir;
    // Day 5 at 09:07:03 gives the .PRN name 05090703.PRN seen in later expectations.
    test::FixedClock clock{{2024, 3, 5, 9, 7, 3}};
    test::FakePorts ports;
    PrinterOutput output;
    test::RecordingMessages messages;
};

TEST(PrintTextFile, WithoutAPrinterWarnsAndAppendsEachPrintToThePrnFile) {
    // Status 0x30 is not ready, so the .PRN file becomes the output. Each print warns again and
    // appends, leaving two copies.
    PrintFixture f({0x30});
    f.output.InitPrinterOutput();
    PrintTextFile("ergebnis.txt", f.output, f.messages);
    PrintTextFile("ergebnis.txt", f.output, f.messages);
    EXPECT_EQ(f.PrnBytes(), kPrinted + kPrinted);
    ASSERT_EQ(f.messages.shown.size(), 2u);
    for (const auto& shown : f.messages.shown) {
        EXPECT_EQ(shown.kind, MessageKind::Warning);
        EXPECT_EQ(shown.lines, kPrnWarning);
    }
}

TEST(PrintTextFile, AReadyPortPrintsWithoutAWordAndAnAcknowledgingOneAfterTheWarning) {
    // 0x90 is the ready status: port 1 gets the lines and no box is shown.
    PrintFixture ready({0x90});
    ready.output.InitPrinterOutput();
    PrintTextFile("ergebnis.txt", ready.output, ready.messages);
    EXPECT_EQ(ready.ports.Printed(1), kPrinted);
    EXPECT_TRUE(ready.messages.shown.empty());

    // Chosen at start with status 208: the warning, then the lines go to the port all the same.
    PrintFixture acknowledging({0xD0});
    acknowledging.output.InitPrinterOutput();
    PrintTextFile("ergebnis.txt", acknowledging.output, acknowledging.messages);
    EXPECT_EQ(acknowledging.ports.Printed(1), kPrinted);
    ASSERT_EQ(acknowledging.messages.shown.size(), 1u);
    EXPECT_EQ(acknowledging.messages.shown[0].lines, kPortWarning);
}

// An empty result file writes nothing, so the .PRN stays empty and DeleteEmptyPrnFile may remove
// it.
TEST(PrintTextFile, AnEmptyResultFilePrintsNothing) {
    PrintFixture f({});
    test::WriteBytes("ergebnis.txt", "");
    f.output.InitPrinterOutput();
    PrintTextFile("ergebnis.txt", f.output, f.messages);
    EXPECT_EQ(f.PrnBytes(), "");
    f.output.DeleteEmptyPrnFile();
    EXPECT_FALSE(fs::exists(f.output.PrnFileName()));
}

// Only one box appears although the output is the .PRN file, so the file check comes before the
// printer warning and stops the print.
TEST(PrintTextFile, FilesThatCannotBeReadGetABoxAndNoWarning) {
    struct Case {
        const char* what;
        bool asDirectory;
        MessageKind kind;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no calculation yet",
         false,
         MessageKind::Information,
         {"", "Die Datei ergebnis.txt ist noch nicht vorhanden.",
          "Bitte zuerst eine Berechnung durchführen,", "dann drucken.", ""}},
        {"unreadable",
         true,
         MessageKind::Error,
         {"", "Die Datei ergebnis.txt", "kann nicht gelesen werden", "(ist ein Verzeichnis).", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintFixture f({});
        // The fixture has just written the result file, so it is removed to get the missing case.
        fs::remove("ergebnis.txt");
        if (c.asDirectory) fs::create_directory("ergebnis.txt");
        f.output.InitPrinterOutput();
        PrintTextFile("ergebnis.txt", f.output, f.messages);
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].kind, c.kind);
        EXPECT_EQ(f.messages.shown[0].lines, c.lines);
        EXPECT_EQ(f.PrnBytes(), "");
    }
}

TEST(PrintTextFile, AFailedWriteNamesTheOutputAndTheProgramGoesOn) {
    PrintFixture f({0x90});
    f.output.InitPrinterOutput();
    // An EIO on the port produces an Error box naming the output. The call returns and the program
    // goes on.
    f.ports.FailWritesWith(EIO);
    PrintTextFile("ergebnis.txt", f.output, f.messages);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(f.messages.shown[0].lines,
              (std::vector<std::string>{"", "Fehler beim Drucken auf", "LPT1 (fake)",
                                        "(Drucker off line oder gestört).", ""}));
    f.ports.FailWritesWith(0);
    PrintTextFile("ergebnis.txt", f.output, f.messages);
    // After writes work again, port 1 holds exactly one copy, so the failed print left nothing on
    // the port.
    EXPECT_EQ(f.ports.Printed(1), kPrinted);
}

TEST(PrintTextFile, AFullDiskUnderThePrnFileIsReported) {
    test::SmallDisk disk;
    if (!disk.Usable()) GTEST_SKIP() << "a small file system of its own needs root";
    PrintFixture f({});
    // A second output whose program directory is the small file system, so the .PRN lands where it
    // can fill up.
    PrinterOutput output(f.ports, f.clock, disk.path().string(), nullptr);
    output.InitPrinterOutput();
    ASSERT_EQ(output.Channel(), OutputChannel::PrnFile);
    disk.Fill();
    PrintTextFile("ergebnis.txt", output, f.messages);
    // The first box is the .PRN warning; the second reports ENOSPC as a full disk, naming the .PRN
    // file.
    ASSERT_EQ(f.messages.shown.size(), 2u);
    EXPECT_EQ(f.messages.shown[1].lines,
              (std::vector<std::string>{"", "Fehler beim Drucken auf", output.PrnFileName(),
                                        "(kein Platz mehr auf dem Datenträger).", ""}));
}

TEST(PrintTextFile, WithoutAnyOutputPrintingSaysWhy) {
    PrintFixture f({});
    fs::create_directory("gone");
    // The program directory "gone/bin" never exists. Removing the current directory afterwards
    // leaves neither place able to take the .PRN file.
    PrinterOutput output(f.ports, f.clock, (f.dir.path() / "gone" / "bin").string(), nullptr);
    fs::current_path("gone");
    fs::remove(f.dir.path() / "gone");
    output.InitPrinterOutput();
    // The working directory is restored so the result file is found again. The output stays
    // without a channel.
    fs::current_path(f.dir.path());
    PrintTextFile("ergebnis.txt", output, f.messages);
    PrintFileAsStored("ergebnis.txt", output, f.messages);
    ASSERT_EQ(f.messages.shown.size(), 2u);
    EXPECT_EQ(f.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(f.messages.shown[0].lines,
              (std::vector<std::string>{"", "Es kann nicht gedruckt werden: die Druckdatei",
                                        "05090703.PRN lässt sich weder im Programmverzeichnis",
                                        "noch im aktuellen Verzeichnis anlegen",
                                        "(Datei oder Verzeichnis nicht vorhanden).", ""}));
    // Both entry points give the same box when there is no output at all.
    EXPECT_EQ(f.messages.shown[1].lines, f.messages.shown[0].lines);
}

TEST(PrintFileAsStored, PrintsWithoutAskingTheWaitingWindowAroundThePrint) {
    // Status 0xD0 is not ready now, yet no warning appears, because this path prints without
    // asking.
    PrintFixture f({0xD0});
    f.output.InitPrinterOutput();
    std::string printedBefore;
    std::string printedAfter;
    PrintFileAsStored("ergebnis.txt", f.output, f.messages,
                      [&](const std::function<void()>& print) {
                          printedBefore = f.ports.Printed(1);
                          print();
                          printedAfter = f.ports.Printed(1);
                      });
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_EQ(printedBefore, "");
    EXPECT_EQ(printedAfter, kPrinted);
}

TEST(PrintFileAsStored, AFileThatCannotBeOpenedGetsABox) {
    PrintFixture f({0x90});
    f.output.InitPrinterOutput();
    bool waited = false;
    PrintFileAsStored("info.txt", f.output, f.messages,
                      [&](const std::function<void()>&) { waited = true; });
    EXPECT_FALSE(waited);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].lines,
              (std::vector<std::string>{"", "Die Datei info.txt", "kann nicht gelesen werden",
                                        "(Datei oder Verzeichnis nicht vorhanden).", ""}));
}

TEST(PrintFileAsStored, APrintServiceJobIsTitledWithTheFileName) {
    test::FakeCups cups;
    PrintFixture f({}, &cups);
    f.output.InitPrinterOutput();
    fs::create_directory("texte");
    test::WriteBytes("texte/info.txt",
                     "\x8E"
                     "nderung\r\n");
    PrintFileAsStored("texte/info.txt", f.output, f.messages);
    ASSERT_EQ(cups.jobs.size(), 1u);
    EXPECT_EQ(cups.jobs[0].title, "info.txt");
    // The job title drops the directory. The text is converted from code page 437 to UTF-8 with LF
    // line ends.
    EXPECT_EQ(cups.jobs[0].text, "Änderung\n");
}

}  // namespace
}  // namespace sora
