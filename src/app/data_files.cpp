#include "app/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/atomic_file.h"
#include "platform/file_descriptor.h"
#include "platform/program_path.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

const char* const kLimitsFileName = "grenzw.txt";
// The files a working directory needs or may use that come with the program; the help
// file is not among them, the program finds it in the data directory itself.
const char* const kShippedFiles[] = {kLimitsFileName, "VDE.RES", "info.txt"};

enum class CopyOutcome { Copied, Kept, NotShipped, Failed };

struct CopyResult {
    CopyOutcome outcome;
    int error = 0;
};

// Returns 0 or the errno of the failed read or write.
int CopyBytes(int from, int to) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) return errno;
            done += put;
        }
    }
}

// Creating the target exclusively is what keeps an existing file, or a link of that name,
// as it is, also when it appears between a check and the copy.
CopyResult CopyUnlessPresent(const fs::path& source, const fs::path& target) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) {
        return errno == ENOENT ? CopyResult{CopyOutcome::NotShipped}
                               : CopyResult{CopyOutcome::Failed, errno};
    }
    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.Get() < 0) {
        return errno == EEXIST ? CopyResult{CopyOutcome::Kept}
                               : CopyResult{CopyOutcome::Failed, errno};
    }
    int error = CopyBytes(in.Get(), out.Get());
    const int closeError = out.Close();
    if (error == 0) error = closeError;
    if (error != 0) {
        // The file is ours, made a moment ago: a half copy must not pass for the real one.
        ::unlink(target.c_str());
        return {CopyOutcome::Failed, error};
    }
    return {CopyOutcome::Copied};
}

}  // namespace

fs::path LocateDataDir(const fs::path& programPath, const fs::path& buildDir,
                       const fs::path& sourceDataDir) {
    if (!programPath.has_parent_path()) return {};
    const fs::path programDir = programPath.parent_path();
    std::error_code error;
    const fs::path installed = (programDir / ".." / "share" / "sora").lexically_normal();
    if (fs::is_directory(installed, error)) return installed;
    if (!buildDir.empty() && fs::equivalent(programDir, buildDir, error) &&
        fs::is_directory(sourceDataDir, error)) {
        return sourceDataDir;
    }
    return {};
}

fs::path ProgramDataDir() {
    return LocateDataDir(ProgramPath(), SORA_BUILD_DIR, SORA_SOURCE_DATA_DIR);
}

int CopyShippedDataFiles(const fs::path& dataDir, const fs::path& workDir, std::ostream& out,
                         std::ostream& err) {
    if (dataDir.empty()) {
        err << "sora: Das Verzeichnis mit den mitgelieferten Dateien ist nicht zu finden "
               "(../share/sora neben dem Programmverzeichnis).\n";
        return 1;
    }
    int status = 0;
    bool copiedAny = false;
    for (const char* const name : kShippedFiles) {
        const CopyResult result = CopyUnlessPresent(dataDir / name, workDir / name);
        switch (result.outcome) {
            case CopyOutcome::Copied:
                out << name << ": kopiert aus " << dataDir.string() << '\n';
                copiedAny = true;
                break;
            case CopyOutcome::Kept:
                out << name << ": schon vorhanden, nicht überschrieben\n";
                break;
            case CopyOutcome::NotShipped:
                break;
            case CopyOutcome::Failed:
                err << "sora: " << name << ": nicht kopiert (" << FileErrorText(result.error)
                    << ")\n";
                status = 1;
                break;
        }
    }
    if (!copiedAny && status == 0) out << "Nichts kopiert.\n";
    out.flush();
    return status;
}

void ReportLimitsFileTemplate(int loadError, const fs::path& dataDir, std::ostream& out) {
    if (loadError != ENOENT || dataDir.empty()) return;
    const fs::path shipped = dataDir / kLimitsFileName;
    std::error_code error;
    if (!fs::is_regular_file(shipped, error)) return;
    out << "Vorlage: " << shipped.string() << " — kopieren mit: sora --init\n";
    out.flush();
}

}  // namespace sora
