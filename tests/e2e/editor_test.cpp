// Editor windows in a terminal: the result text with its umlauts, typing and saving in the
// file's own encoding, the clipboard, the close query, numbering, and the rescue copies.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/cp437.h"
#include "started_program.h"

namespace sora::e2e {
namespace {

class EditorTest : public StartedProgram {
  protected:
    // Alt+E opens the "Editieren" menu; its first item is "Ergebnis-Text".
    void OpenResultText() {
        driver_.SendKeys({"M-e", "e"});
        ASSERT_TRUE(driver_.WaitFor("ergebnis.txt")) << driver_.Screen();
    }
};

TEST_F(EditorTest, TheResultTextShowsItsUmlautsAndIsSavedBackAsItWasRead) {
    // A calculation writes the report (code page 437, CR LF).
    driver_.SendKeys({"M-b", "i", "M-r", "M-e"});
    ASSERT_TRUE(driver_.WaitForFile("ergebnis.txt", [](const std::string& bytes) {
        return bytes.find("Kabeld\x84mpfung") != std::string::npos;
    }));
    OpenResultText();
    ASSERT_TRUE(driver_.WaitFor("Kabeldämpfung")) << driver_.Screen();

    // Typed at the start, saved with Ctrl+F7: the rest of the file is untouched.
    const std::string before = driver_.ReadFile("ergebnis.txt");
    driver_.Type("Notiz: größer ");
    driver_.SendKey("C-F7");
    EXPECT_TRUE(driver_.WaitForFile("ergebnis.txt", [&](const std::string& bytes) {
        return bytes == Utf8ToCp437("Notiz: größer ") + before;
    })) << driver_.ReadFile("ergebnis.txt");
    // Saved: no modified mark in the frame.
    EXPECT_TRUE(driver_.WaitFor("└── 1:15 ")) << driver_.Screen();
}

TEST_F(EditorTest, ALineCopiedToTheClipboardIsPastedElsewhere) {
    driver_.SendKey("S-F7");  // an empty window
    ASSERT_TRUE(driver_.WaitFor("Untitled")) << driver_.Screen();
    driver_.Type("erste Zeile");
    driver_.SendKeys({"Enter", "Up", "S-Down", "C-IC", "C-End", "S-IC"});
    EXPECT_TRUE(driver_.WaitUntil([](const std::string& screen) {
        const std::size_t first = screen.find("│erste Zeile");
        return first != std::string::npos &&
               screen.find("│erste Zeile", first + 1) != std::string::npos;
    })) << driver_.Screen();
    // "Zwischenablage anzeigen" shows what was copied.
    driver_.SendKeys({"M-e", "z"});
    ASSERT_TRUE(driver_.WaitFor("Clipboard")) << driver_.Screen();
    EXPECT_NE(driver_.Screen().find("│erste Zeile"), std::string::npos);
}

TEST_F(EditorTest, TheCloseQueryKeepsSavesOrDropsTheText) {
    struct Case {
        const char* answer;
        bool windowStays;
        bool fileSaved;
    };
    const Case cases[] = {{"Escape", true, false}, {"n", false, false}, {"j", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        driver_.SendKeys({"M-e", "i"});  // "Info-Text": info.txt
        ASSERT_TRUE(driver_.WaitFor("info.txt")) << driver_.Screen();
        driver_.Type("Antwort ");
        driver_.SendKey("M-F3");
        ASSERT_TRUE(driver_.WaitFor("info.txt wurde geändert. Speichern?")) << driver_.Screen();
        driver_.SendKey(c.answer);
        ASSERT_TRUE(driver_.WaitUntilGone("wurde geändert")) << driver_.Screen();
        if (c.windowStays) {
            EXPECT_NE(driver_.Screen().find("info.txt"), std::string::npos);
        } else {
            EXPECT_TRUE(driver_.WaitUntilGone("info.txt")) << driver_.Screen();
        }
        EXPECT_EQ(driver_.ReadFile("info.txt").rfind("Antwort ", 0) == 0, c.fileSaved);
        if (c.windowStays) {
            // Close it without saving for the next answer.
            driver_.SendKeys({"M-F3", "n"});
            ASSERT_TRUE(driver_.WaitUntilGone("info.txt")) << driver_.Screen();
        }
    }
}

TEST_F(EditorTest, TwoResultTextWindowsGetConsecutiveNumbers) {
    OpenResultText();
    // The number stands at the right end of the title bar (row 2).
    auto numberShown = [this](const std::string& number) {
        return driver_.WaitUntil([&](const std::string&) {
            const std::string title = driver_.Line(2);
            return title.find("ergebnis.txt") != std::string::npos &&
                   title.size() >= number.size() + 1 &&
                   title.compare(title.size() - number.size() - 1, std::string::npos,
                                 " " + number) == 0;
        });
    };
    EXPECT_TRUE(numberShown("1")) << driver_.Screen();
    driver_.SendKeys({"M-e", "e"});
    EXPECT_TRUE(numberShown("2")) << driver_.Screen();
    // Alt+1 brings the first one back to the front.
    driver_.SendKey("M-1");
    EXPECT_TRUE(numberShown("1")) << driver_.Screen();
}

TEST(Editor, ASignalRescuesModifiedTextsAndTheNextStartNamesThem) {
    TmuxDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("S O R A"));
    driver.SendKeys({"Enter", "M-e", "i"});
    ASSERT_TRUE(driver.WaitFor("info.txt")) << driver.Screen();
    driver.Type("nicht gespeichert");
    ASSERT_TRUE(driver.WaitFor("└─* 1:18 ")) << driver.Screen();
    ASSERT_EQ(::kill(driver.ProgramPid(), SIGHUP), 0);
    EXPECT_EQ(driver.WaitForExit(), 128 + SIGHUP) << driver.Screen();
    const std::string rescued = driver.ReadFile("info.txt.save");
    EXPECT_EQ(rescued.rfind("nicht gespeichert", 0), 0u);
    EXPECT_FALSE(driver.FileExists("info.txt") &&
                 driver.ReadFile("info.txt").rfind("nicht", 0) == 0);

    // The next start in that directory names the copy after the about box.
    DriverOptions options;
    options.files["info.txt.save"] = rescued;
    TmuxDriver next(options);
    next.Start();
    ASSERT_TRUE(next.WaitFor("S O R A"));
    next.SendKey("Enter");
    ASSERT_TRUE(next.WaitFor("Beim letzten Programmende gesicherte Texte:")) << next.Screen();
    EXPECT_NE(next.Screen().find("info.txt.save"), std::string::npos);
}

}  // namespace
}  // namespace sora::e2e
