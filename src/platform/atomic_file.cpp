/*
 * Replaces a file through a temporary file beside it. Open creates the temporary file, Write
 * appends to it, and Commit copies the old file's mode and owner, syncs, closes and renames it
 * over the target. Abandon, also run by the destructor, closes and removes an uncommitted
 * temporary file. The first error is kept and returned by every later call.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace sora {
namespace {

namespace fs = std::filesystem;

// Every caller sets errno to 0 before the failing call, so a stale value is never reported; a
// failure that left errno at 0 is reported as EIO.
int ErrorNumber() { return errno != 0 ? errno : EIO; }

// The file a path names in the end: a symbolic link is replaced through its target.
std::string ResolveTarget(const std::string& path) {
    std::error_code error;
    // A path that is not a link, or that cannot be checked, is used as it is.
    if (!fs::is_symlink(path, error)) return path;
    const fs::path resolved = fs::weakly_canonical(path, error);
    // If the link cannot be resolved, the link path itself is the target, and the rename then
    // replaces the link.
    return error ? path : resolved.string();
}

std::string DirectoryOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

mode_t NewFileMode() {
    // umask can only be read by setting it, so it is set and at once restored; with a mask of 022
    // a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncDirectory(const std::string& directory) {
    // Syncing the directory makes the rename itself persist; a directory that cannot be opened is
    // skipped.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a directory; the rename has happened all the same.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path, std::string tempPath)
    : target_(ResolveTarget(path)), temp_(std::move(tempPath)), uniqueTemp_(temp_.empty()) {}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

int AtomicFileWriter::Fail(int error) {
    // Only the first error is kept, so later calls report the cause and not a consequence.
    if (error_ == 0) error_ = error;
    return error_;
}

int AtomicFileWriter::Open() {
    if (error_ != 0) return error_;
    errno = 0;
    if (uniqueTemp_) {
        const fs::path target(target_);
        // The temporary file sits in the target's directory, so rename stays within one file
        // system and can replace the file in one step.
        temp_ = (fs::path(DirectoryOf(target_)) / ("." + target.filename().string() + ".XXXXXX"))
                    .string();
        // mkstemp writes the chosen name into temp_'s buffer in place of XXXXXX and creates the
        // file exclusively.
        fd_ = ::mkstemp(temp_.data());
    } else {
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd_ < 0) {
        const int error = ErrorNumber();
        // The template name was never created, so it is cleared to keep Abandon from unlinking it.
        if (uniqueTemp_) temp_.clear();
        return Fail(error);
    }
    return 0;
}

int AtomicFileWriter::Write(std::string_view bytes) {
    if (error_ != 0) return error_;
    if (fd_ < 0) return Fail(EBADF);
    while (!bytes.empty()) {
        errno = 0;
        // write may take only part of the bytes; the loop drops what was written and retries after
        // an interrupted call.
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail(ErrorNumber());
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int AtomicFileWriter::Commit() {
    if (error_ != 0) return error_;
    if (fd_ < 0) return Fail(EBADF);
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
        ::fchmod(fd_, old.st_mode & 07777);
        // Only root can give the file away; anybody else keeps it as their own.
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0) errno = 0;
    } else {
        ::fchmod(fd_, NewFileMode());
    }
    errno = 0;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // empty file.
    if (::fsync(fd_) != 0) return Fail(ErrorNumber());
    const int fd = fd_;
    // fd_ is cleared before close, so Abandon never closes the descriptor a second time, even when
    // close fails.
    fd_ = -1;
    if (::close(fd) != 0) return Fail(ErrorNumber());
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return Fail(ErrorNumber());
    // After the rename temp_ names nothing; committed_ stops Abandon from unlinking a file that
    // may appear under that name later.
    committed_ = true;
    SyncDirectory(DirectoryOf(target_));
    return 0;
}

void AtomicFileWriter::Abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!committed_ && !temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    if (const int error = writer.Open(); error != 0) return error;
    if (const int error = writer.Write(bytes); error != 0) return error;
    return writer.Commit();
}

// Any errno without its own text is written as "Fehler " followed by the number.
std::string FileErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "kein Platz mehr auf dem Datenträger";
        case EDQUOT:
            return "Speicherkontingent überschritten";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EROFS:
            return "Dateisystem ist schreibgeschützt";
        case ENOENT:
            return "Datei oder Verzeichnis nicht vorhanden";
        case ENOTDIR:
            return "ein Teil des Pfades ist kein Verzeichnis";
        case EISDIR:
            return "ist ein Verzeichnis";
        case ENAMETOOLONG:
            return "Dateiname zu lang";
        case EFBIG:
            return "Datei zu groß";
        case ENOMEM:
            return "nicht genügend Speicher";
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien";
        case EBUSY:
        case ETXTBSY:
            return "Datei ist in Benutzung";
        case EIO:
            return "Ein-/Ausgabefehler";
        default:
            return "Fehler " + std::to_string(errorNumber);
    }
}

}  // namespace sora
