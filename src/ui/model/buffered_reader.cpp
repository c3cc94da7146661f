/*
 * Reads a file through a POSIX descriptor in buffer-sized chunks: ReadLine takes bytes from
 * buffer_ and calls Refill when it runs dry, while bufferStart_ holds the file offset of
 * buffer_[0] so that Tell only adds position_. Seek moves the descriptor and empties the buffer,
 * so the next ReadLine refills from the new offset.
 */
#include "ui/model/buffered_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sora::ui {

BufferedReader::~BufferedReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool BufferedReader::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // The old descriptor is closed only after the new file passed its checks, so a failed Open
    // leaves the previous file readable.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    position_ = length_ = 0;
    bufferStart_ = 0;
    failed_ = false;
    return true;
}

bool BufferedReader::Refill() {
    // Moving bufferStart_ past the consumed bytes before the reset keeps Tell a file offset; a
    // read of 0 bytes means end of file, and EINTR is retried.
    bufferStart_ += length_;
    position_ = length_ = 0;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got >= 0) {
            length_ = static_cast<std::size_t>(got);
            return length_ > 0;
        }
        if (errno != EINTR) {
            failed_ = true;
            return false;
        }
    }
}

BufferedReader::LineResult BufferedReader::ReadLine(std::string& line) {
    line.clear();
    if (fd_ < 0) return LineResult::Error;
    bool readAnything = false;
    for (;;) {
        if (position_ == length_ && !Refill()) {
            if (failed_) return LineResult::Error;
            // readAnything tells a last line without LF from nothing left: a file ending in "ab"
            // gives Line "ab", then End.
            return readAnything ? LineResult::Line : LineResult::End;
        }
        readAnything = true;
        const char c = buffer_[position_++];
        if (c == '\n') break;
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineResult::Line;
}

bool BufferedReader::Seek(std::uint64_t offset) {
    // The buffer is always dropped, so that what is read after a seek is what the file
    // holds now.
    if (fd_ < 0) return false;
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
    bufferStart_ = offset;
    position_ = length_ = 0;
    return true;
}

}  // namespace sora::ui
