// The file dialog from "Vorhandene Datei" (F7): moving through directories, a German box
// for a name that is not there, and the chosen file in an editor window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "started_program.h"

namespace sora::e2e {
namespace {

namespace fs = std::filesystem;

class FileDialogTest : public StartedProgram {};

TEST_F(FileDialogTest, OpensAFileFromASubdirectoryAfterRefusingAMissingOne) {
    fs::create_directory(driver_.WorkDir() / "texte");
    std::ofstream(driver_.WorkDir() / "texte" / "notiz.txt") << "Antenne auf dem Dach\n";
    std::ofstream(driver_.WorkDir() / "brief.txt") << "x\n";
    const std::string directory = fs::canonical(driver_.WorkDir()).string();

    driver_.SendKey("F7");
    ASSERT_TRUE(driver_.WaitFor("Datei öffnen")) << driver_.Screen();
    ASSERT_TRUE(driver_.WaitFor(directory + "/*.*")) << driver_.Screen();
    EXPECT_NE(driver_.Screen().find("texte/"), std::string::npos);
    EXPECT_NE(driver_.Screen().find("brief.txt"), std::string::npos);

    // A name that is not there: the box, and the dialog stays with the name selected.
    driver_.Type("fehlt.txt");
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitFor("wurde nicht gefunden.")) << driver_.Screen();
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitUntilGone("wurde nicht gefunden.")) << driver_.Screen();

    // Typing replaces the name: into the subdirectory, where the list takes the focus and
    // "n" picks the note.
    driver_.Type("texte");
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitFor(directory + "/texte/*.*")) << driver_.Screen();
    driver_.SendKeys({"Tab", "n"});
    ASSERT_TRUE(driver_.WaitFor("21 Bytes")) << driver_.Screen();  // its size in the info line
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitUntilGone("Datei öffnen")) << driver_.Screen();
    EXPECT_TRUE(driver_.WaitFor("Antenne auf dem Dach")) << driver_.Screen();
    EXPECT_NE(driver_.Screen().find(directory + "/texte/notiz.txt"), std::string::npos);
}

TEST_F(FileDialogTest, OpensATypedNameAndACancelledDialogStillTakesAWindowNumber) {
    std::ofstream(driver_.WorkDir() / "brief.txt") << "Lieber OM,\n";
    // Window 1 by a typed name.
    driver_.SendKey("F7");
    ASSERT_TRUE(driver_.WaitFor("Datei öffnen")) << driver_.Screen();
    driver_.Type("brief.txt");
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitFor("Lieber OM,")) << driver_.Screen();
    // Number 2 goes to the cancelled dialog, so the result text is window 3.
    driver_.SendKey("F7");
    ASSERT_TRUE(driver_.WaitFor("Datei öffnen")) << driver_.Screen();
    driver_.SendKey("Escape");
    ASSERT_TRUE(driver_.WaitUntilGone("Datei öffnen")) << driver_.Screen();
    driver_.SendKeys({"M-e", "e"});
    EXPECT_TRUE(driver_.WaitUntil([this](const std::string&) {
        const std::string title = driver_.Line(2);
        return title.find("ergebnis.txt") != std::string::npos &&
               title.compare(title.size() - 2, 2, " 3") == 0;
    })) << driver_.Screen();
}

}  // namespace
}  // namespace sora::e2e
