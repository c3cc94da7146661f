// The installed program: the build installed into a temporary prefix, then what the user
// of a fresh installation meets: the options without a terminal, a working directory
// without data files, --init, and the program with the help of its data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tmux_driver.h"

namespace sora::e2e {
namespace {

namespace fs = std::filesystem;

// Wraps text in single quotes for the shell; each embedded quote becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The size check comes first so that text.size() - end.size() cannot wrap around when text is
// shorter.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// exitCode stays -1 when the shell did not exit normally, for example when killed by a signal.
struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class InstalledProgram : public ::testing::Test {
  protected:
    // Runs once for the whole suite: makes a unique temporary root, then installs the build into
    // root_/usr with cmake --install, logging to install.log. If mkdtemp fails, it returns with
    // installed_ still false, so every test fails in SetUp.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "sora-install-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        // The program names its data directory by its real path.
        root_ = fs::canonical(pattern);
        // DESTDIR is removed from the environment because CMake would otherwise put it in front of
        // the prefix, and the files would not land under Prefix().
        const std::string command = "env -u DESTDIR " + Quoted(SORA_CMAKE_COMMAND) + " --install " +
                                    Quoted(SORA_BUILD_DIR) + " --prefix " +
                                    Quoted(Prefix().string()) + " >" +
                                    Quoted((root_ / "install.log").string()) + " 2>&1";
        // std::system returns 0 only when the shell command succeeded.
        installed_ = std::system(command.c_str()) == 0;
    }
    // The error_code overload keeps a failed removal from throwing; root_ is empty when mkdtemp
    // failed.
    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }
    // Every test stops at once when the install failed, showing the install log.
    void SetUp() override { ASSERT_TRUE(installed_) << Slurp(root_ / "install.log"); }

    static fs::path Prefix() { return root_ / "usr"; }
    static fs::path DataDir() { return Prefix() / "share" / "sora"; }

    // The installed program in workDir with its input from /dev/null and its output in
    // files: no terminal anywhere. stdoutTo replaces the output file.
    static Finished RunInstalled(const std::string& arguments, const fs::path& workDir,
                                 const std::string& stdoutTo = "") {
        // out.txt and err.txt are reused by every run; 2> truncates err each time, but out is
        // removed first so that a run with stdout sent elsewhere reads an empty out instead of the
        // previous run's output.
        const fs::path out = root_ / "out.txt";
        const fs::path err = root_ / "err.txt";
        const std::string command =
            "cd " + Quoted(workDir.string()) + " && " +
            Quoted((Prefix() / "bin" / "sora").string()) + " " + arguments + " </dev/null >" +
            (stdoutTo.empty() ? Quoted(out.string()) : stdoutTo) + " 2>" + Quoted(err.string());
        fs::remove(out);
        const int status = std::system(command.c_str());
        Finished run;
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.out = Slurp(out);
        run.err = Slurp(err);
        return run;
    }

    static inline fs::path root_;
    static inline bool installed_ = false;
};

TEST_F(InstalledProgram, PutsEachFileInItsPlace) {
    for (const char* file :
         {"bin/sora", "share/sora/grenzw.txt", "share/sora/VDE.RES", "share/sora/sora.HLP",
          "share/man/de/man1/sora.1", "share/man/man1/sora.1", "share/doc/sora/README.md"}) {
        EXPECT_TRUE(fs::is_regular_file(Prefix() / file)) << file;
    }
    // The others_exec bit must be set, so any user can run the installed binary.
    EXPECT_NE(fs::status(Prefix() / "bin/sora").permissions() & fs::perms::others_exec,
              fs::perms::none);
}

TEST_F(InstalledProgram, AnswersItsOptionsWithoutATerminal) {
    struct Case {
        const char* arguments;
        std::string stdoutTo;
        int exitCode;
        std::vector<std::string> outHas;  // none: no output at all
        std::string errStart;             // empty: nothing on stderr
    };
    const Case cases[] = {
        {"--version", "", 0, {"sora ", "\nToolkit: FINAL CUT "}, ""},
        {"--help",
         "",
         0,
         {"Aufruf: sora [--help | --version | --init]\n", "\n  grenzw.txt  ", "\n  --init  ",
          "\nMitgelieferte Dateien: " + DataDir().string() + "\n"},
         ""},
        {"--bunt", "", 2, {}, "sora: unbekannte Option „--bunt“\n\nAufruf: sora [--help"},
        {"--version", "/dev/full", 1, {}, "sora: Die Ausgabe kann nicht geschrieben werden.\n"},
    };
    // For each case: the exit code, every expected piece of stdout, and the start of stderr.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + " > " + c.stdoutTo);
        const Finished run = RunInstalled(c.arguments, root_, c.stdoutTo);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.outHas.empty()) {
            EXPECT_EQ(run.out, "");
        }
        for (const std::string& part : c.outHas) {
            EXPECT_NE(run.out.find(part), std::string::npos) << part << " in\n" << run.out;
        }
        // rfind with position 0 returns 0 only when err begins with errStart; an empty errStart
        // matches anything, hence the exact check below.
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
        if (c.errStart.empty()) {
            EXPECT_EQ(run.err, "");
        }
    }
    // A second run checks the exact shape of the version output beyond the substrings above.
    const std::string version = RunInstalled("--version", root_).out;
    // "sora 1.0.0", then the toolkit's version.
    const auto isVersion = [](const std::string& text) {
        // Accepts only digits and dots with exactly two dots: "1.0.0" passes, "1.0" and "1.0.0-rc"
        // fail.
        return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
               std::count(text.begin(), text.end(), '.') == 2;
    };
    const std::size_t lineEnd = version.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << version;
    EXPECT_EQ(version.rfind("sora ", 0), 0u) << version;
    // Offset 5 skips "sora " and keeps the version up to the first newline.
    EXPECT_TRUE(isVersion(version.substr(5, lineEnd - 5))) << version;
    EXPECT_EQ(version.compare(lineEnd + 1, std::string::npos, "Toolkit: FINAL CUT 0.8.0\n"), 0)
        << version;
}

TEST_F(InstalledProgram, FromAnEmptyDirectoryThroughInitToTheHelp) {
    const fs::path nothing = root_ / "nothing";
    fs::create_directory(nothing);
    DriverOptions options;
    options.binary = (Prefix() / "bin" / "sora").string();
    // Points the driver's data directory at the empty directory, so the work directory starts
    // without grenzw.txt, as the first run below requires.
    options.dataDir = nothing.string();
    TmuxDriver driver(options);
    const fs::path work = driver.WorkDir();

    // Without grenzw.txt: the report, then where the shipped file is.
    Finished run = RunInstalled("", work);
    // Exit code 2 with the report ends in a line naming the shipped template and the --init
    // command.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(EndsWith(run.out, "\nVorlage: " + (DataDir() / "grenzw.txt").string() +
                                      " — kopieren mit: sora --init\n"))
        << run.out;

    run = RunInstalled("--init", work);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"grenzw.txt", "VDE.RES"}) {
        EXPECT_NE(run.out.find(std::string(name) + ": kopiert aus " + DataDir().string() + "\n"),
                  std::string::npos)
            << run.out;
        // Each copied file must match the installed one byte for byte.
        EXPECT_EQ(Slurp(work / name), Slurp(DataDir() / name)) << name;
    }
    // --init copies only the two data files, never the help file.
    EXPECT_FALSE(fs::exists(work / "sora.HLP"));
    // A second --init finds both files present, copies nothing and still exits 0.
    run = RunInstalled("--init", work);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.find("kopiert aus"), std::string::npos) << run.out;
    EXPECT_TRUE(EndsWith(run.out, "Nichts kopiert.\n")) << run.out;

    // The help file is the installed one: there is none in the working directory.
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Hilfe zu jedem Menüpunkt")) << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitFor(" ≡  Bearbeitung")) << driver.Screen();
    // F1 shows the help index even though the work directory has no sora.HLP, so the help must
    // come from the installed data directory.
    driver.SendKey("F1");
    ASSERT_TRUE(driver.WaitFor("│SORA-Berechnungen")) << driver.Screen();
    EXPECT_EQ(driver.Line(25), " Esc Hilfe beenden");
    driver.SendKeys({"Escape", "M-x"});
    EXPECT_EQ(driver.WaitForExit(), 0) << driver.Screen();
}

}  // namespace
}  // namespace sora::e2e
