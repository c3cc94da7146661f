/*
 * Runs a throwaway CUPS print server for tests. The constructor finds cupsd and lpadmin and
 * creates a private directory with spool, cache, state and log subdirectories. It writes the
 * server's two configuration files, a filter script and a PPD, then starts cupsd in the foreground
 * and polls its Unix socket. Once the socket answers, it uses lpadmin to create the printer and
 * make it the default. Each failing step stores a reason in problem_ and ends the constructor, so
 * later steps run only after all earlier ones succeeded. pid_ and dir_ record what the destructor
 * must stop and delete.
 */
#pragma once
// A print server of the test's own: cupsd on a socket in a temporary directory, with one
// printer "sora" whose device is a file, made the default destination. The printer takes
// plain text unchanged. The server is stopped (and killed if it must be) when the object
// goes, and also when the test process dies. Where cupsd cannot run, Problem() says why.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace sora::test {

namespace cupsd_detail {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Tries the four directories in order and returns the first executable match as a full path, or an
// empty string when none has one. The full path matters because Spawn uses execv, which does not
// search PATH.
inline std::string FindTool(const char* name) {
    for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
        const fs::path candidate = fs::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Forks and runs argv[0] with the given arguments, and returns the child's pid to the parent, or
// fork's -1 when forking fails. The char* array points into argv's strings, which the child's copy
// of memory keeps alive until execv. If execv fails, the child exits with 127, which WaitFor
// reports as failure.
inline pid_t Spawn(const std::vector<std::string>& argv, bool dieWithParent) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // With PR_SET_PDEATHSIG the kernel sends SIGKILL to the child when its parent dies, so a
        // crashed test leaves no server or admin tool running.
        if (dieWithParent) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Points stdin, stdout and stderr at /dev/null so the tools print nothing into the test
        // output.
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

// Waits for the process until the deadline; kills it after that. True when it exited
// with 0 in time.
inline bool WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    // Polls every 20 ms instead of blocking, so the deadline can be enforced.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A negative result means waitpid failed, so waiting longer cannot help.
        if (done < 0) return false;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // Reached only after the deadline. The kill and the blocking waitpid above reap the process so
    // no zombie remains, and the result is false however it would have ended.
    return false;
}

// Succeeds only once cupsd has bound the socket and listens on it, which is how the constructor
// knows the server is ready.
inline bool CanConnect(const std::string& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than sun_path holds, so the zeroed last byte keeps the path
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

inline void WriteFile(const fs::path& path, const std::string& text, mode_t mode) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before chmod runs. chmod then sets the exact mode whatever the process umask is.
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
}

}  // namespace cupsd_detail

// Ready for use only when Problem() is empty. Socket() is the address to give CUPS tools with -h,
// and Printed() shows what the jobs produced.
class PrivateCupsd {
  public:
    PrivateCupsd() {
        namespace fs = cupsd_detail::fs;
        using namespace std::chrono_literals;
        const std::string cupsd = cupsd_detail::FindTool("cupsd");
        lpadmin_ = cupsd_detail::FindTool("lpadmin");
        if (cupsd.empty() || lpadmin_.empty()) {
            problem_ = "cupsd or lpadmin is not installed (Debian cups-daemon, cups-client)";
            return;
        }
        // mkdtemp replaces the XXXXXX in place, so the pattern needs writable storage, which
        // std::string::data() gives since C++17.
        std::string pattern = (fs::temp_directory_path() / "sora-cups-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            problem_ = "no temporary directory";
            return;
        }
        // dir_ is set only after mkdtemp succeeded, so the destructor never removes a directory it
        // did not create.
        dir_ = pattern;
        // The server runs filters as an unprivileged user, who must reach the filter.
        ::chmod(dir_.c_str(), 0755);
        for (const char* sub : {"spool", "cache", "state", "log"}) fs::create_directory(dir_ / sub);
        socket_ = (dir_ / "cups.sock").string();
        output_ = (dir_ / "printed.txt").string();
        // Creates the device file empty and writable by everyone, so it can be written under
        // whichever user the server runs its jobs as.
        cupsd_detail::WriteFile(output_, "", 0666);
        // Must come before the spawn: cupsd reads both configuration files at start, and lpadmin
        // needs the PPD.
        WriteConfiguration();

        // -f keeps cupsd in the foreground, so pid_ is the server itself, which the loop below can
        // watch and the destructor can signal. -c and -s name the two configuration files.
        pid_ = cupsd_detail::Spawn({cupsd, "-f", "-c", (dir_ / "cupsd.conf").string(), "-s",
                                    (dir_ / "cups-files.conf").string()},
                                   true);
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        // A server that rejects its configuration exits at once; waitpid reaps it and the last
        // error_log line becomes the problem text. One that keeps running without opening the
        // socket is given up on after 15 s, and pid_ stays set so the destructor stops it.
        while (!cupsd_detail::CanConnect(socket_)) {
            int status = 0;
            if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) == pid_) {
                // The child has already been reaped, so the destructor must not signal this pid
                // again.
                pid_ = -1;
                problem_ = "cupsd ended at once: " + LastLogLine();
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                problem_ = "cupsd did not open its socket in time";
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
        // The device URI names the output file directly, which cups-files.conf permits with
        // FileDevice Yes.
        const std::string uri = "file://" + output_;
        // The first call creates "sora" with the text PPD, and -E enables it and makes it accept
        // jobs. The second call makes it the default destination and runs only if the first
        // succeeded.
        if (!Admin({lpadmin_, "-h", socket_, "-p", "sora", "-v", uri, "-P",
                    (dir_ / "text.ppd").string(), "-E"}) ||
            !Admin({lpadmin_, "-h", socket_, "-d", "sora"})) {
            problem_ = "lpadmin could not set up the printer";
        }
    }

    // Asks the server to end with SIGTERM and gives it 5 s, after which WaitFor kills it. Then it
    // deletes the whole directory, ignoring errors so the destructor never throws.
    ~PrivateCupsd() {
        using namespace std::chrono_literals;
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            cupsd_detail::WaitFor(pid_, 5s);
        }
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    // Copying is deleted because two owners would stop the same server and delete the same
    // directory.
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Empty when the server runs with its default printer.
    const std::string& Problem() const { return problem_; }
    // The socket path, passed to the CUPS tools with their -h option.
    const std::string& Socket() const { return socket_; }
    std::string Directory() const { return dir_.string(); }
    // What the printer has printed so far.
    std::string Printed() const {
        // Reads the whole device file as bytes; it is empty until a job has printed.
        std::ifstream in(output_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs one of the server's admin tools (cupsdisable, cupsreject, ...) on "sora".
    bool Command(const char* tool) {
        // An empty path means the tool is not installed, and the command counts as failed without
        // running anything.
        const std::string path = cupsd_detail::FindTool(tool);
        return !path.empty() && Admin({path, "-h", socket_, "sora"});
    }

  private:
    // Reads the error log to its end and keeps the last line, or "(no log)" when the log is
    // missing or empty.
    std::string LastLogLine() const {
        std::ifstream log(dir_ / "log" / "error_log");
        std::string line;
        std::string last = "(no log)";
        while (std::getline(log, line)) last = line;
        return last;
    }

    static bool Admin(const std::vector<std::string>& argv) {
        using namespace std::chrono_literals;
        // Each admin tool gets 20 s and counts as successful only when it exits with status 0.
        return cupsd_detail::WaitFor(cupsd_detail::Spawn(argv, true), 20s);
    }

    void WriteConfiguration() const {
        const std::string dir = dir_.string();
        // The server listens only on the private socket, browses nothing and lets any client do
        // anything without authentication.
        cupsd_detail::WriteFile(dir_ / "cupsd.conf", "Listen " + socket_ + "\n" + R"(Browsing No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)",
                                0644);
        // Moves every directory and log the server uses into dir_, so nothing outside it is read
        // or written.
        std::string files = "FileDevice Yes\n";
        files += "ServerRoot " + dir + "\n";
        files += "RequestRoot " + dir + "/spool\n";
        files += "TempDir " + dir + "/spool\n";
        files += "CacheDir " + dir + "/cache\n";
        files += "StateDir " + dir + "/state\n";
        files += "ErrorLog " + dir + "/log/error_log\n";
        files += "AccessLog " + dir + "/log/access_log\n";
        files += "PageLog " + dir + "/log/page_log\n";
        // As root the server insists on an unprivileged user for its filters.
        if (::geteuid() == 0) files += "User lp\nSystemGroup root\n";
        cupsd_detail::WriteFile(dir_ / "cups-files.conf", files, 0644);
        // Plain text goes to the device as it is.
        cupsd_detail::WriteFile(dir_ / "pass-through", "#!/bin/sh\nexec cat ${6:+\"$6\"}\n", 0755);
        // Describes one A4 page size and sends text/plain, at cost 0, through the pass-through
        // script. That script copies the job file ($6 when given, otherwise stdin) to the device
        // unchanged.
        cupsd_detail::WriteFile(dir_ / "text.ppd",
                                R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TEXT.PPD"
*Manufacturer: "Test"
*Product: "(Text)"
*ModelName: "Text"
*ShortNickName: "Text"
*NickName: "Text"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)PPD" + std::string("*cupsFilter: \"text/plain 0 ") +
                                    dir + "/pass-through\"\n",
                                0644);
    }

    // Empty until mkdtemp succeeds; the destructor removes the directory only when this is set.
    std::filesystem::path dir_;
    std::string lpadmin_;
    std::string socket_;
    std::string output_;
    std::string problem_;
    // -1 when no server needs stopping, either because none was started or because it has already
    // been reaped.
    pid_t pid_ = -1;
};

}  // namespace sora::test
