#pragma once
// Files are replaced as a whole, never rewritten in place: the new content goes to a
// temporary file in the same directory, is flushed to disk and then renamed over the old
// file in one step. Whatever fails on the way (a full disk, a read-only directory), the
// old file stays exactly as it was and the temporary file is removed.
#include <string>
#include <string_view>

namespace sora {

class AtomicFileWriter {
  public:
    // path: the file to replace (a symbolic link is followed, so the link stays a link).
    // tempPath: the temporary file; empty for a unique name beside the file.
    explicit AtomicFileWriter(std::string path, std::string tempPath = {});
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Each returns 0, or the errno of the step that failed; after a failure every further
    // call returns that error again.
    int Open();
    int Write(std::string_view bytes);
    // Flushes, gives the temporary file the old file's permissions (a new file gets the
    // usual ones), renames it over the file and flushes the directory.
    int Commit();
    // Stops without touching the file; the temporary file is removed.
    void Abandon();

    const std::string& TargetPath() const { return target_; }
    const std::string& TempPath() const { return temp_; }

  private:
    int Fail(int error);

    std::string target_;
    std::string temp_;
    bool uniqueTemp_;
    int fd_ = -1;
    int error_ = 0;
    bool committed_ = false;
};

// Replaces the file at path with bytes. Returns 0 or an errno.
int WriteFileAtomically(const std::string& path, std::string_view bytes);

// A German text for an errno of a file operation ("kein Platz mehr auf dem Datenträger").
std::string FileErrorText(int errorNumber);

}  // namespace sora
