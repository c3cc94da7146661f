/*
 * Reads a file through one fixed buffer. Open checks the path and resets all state, ReadLine pulls
 * bytes through Refill and stores at most maxLineBytes + 1 of them per line, and Refill never asks
 * for bytes past maxFileBytes except a one-byte probe. bufferStart_ is the file offset of
 * buffer_[0], so Tell is that plus position_, and Seek moves the descriptor and empties the buffer
 * to keep this true. An error stays in error_ and ends every later ReadLine until Seek or Open
 * clears it.
 */
#include "platform/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sora {

LineReader::LineReader(Limits limits) : limits_(limits) {
    // With a zero-sized buffer every read would ask for 0 bytes, get 0 and look like end of file.
    limits_.bufferBytes = std::max<std::size_t>(limits_.bufferBytes, 1);
}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

int LineReader::Open(const std::string& path) {
    errno = 0;
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno != 0 ? errno : EIO;
    // After the directory check, O_NONBLOCK is cleared again so that reads from a pipe wait for
    // data rather than fail with EAGAIN.
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno != 0 ? errno : EIO;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (error != 0) {
        ::close(fd);
        return error;
    }
    // The old descriptor is closed only once the new one has passed every check, so a failed Open
    // leaves the reader as it was.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    buffer_.resize(limits_.bufferBytes);
    position_ = length_ = 0;
    bufferStart_ = 0;
    lineWasCut_ = false;
    error_ = 0;
    return 0;
}

bool LineReader::Refill() {
    // The bytes just consumed move the buffer's file offset on. With maxFileBytes 1048576 and a
    // 4096-byte buffer, after 256 full reads bufferStart_ is 1048576, room is 0, and only the
    // one-byte probe is made.
    bufferStart_ += length_;
    position_ = length_ = 0;
    const std::uint64_t room =
        limits_.maxFileBytes > bufferStart_ ? limits_.maxFileBytes - bufferStart_ : 0;
    // At the limit one byte more is asked for: a file that ends exactly there is whole.
    const std::size_t wanted =
        room == 0 ? 1 : static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), room));
    for (;;) {
        errno = 0;
        const ssize_t got = ::read(fd_, buffer_.data(), wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            error_ = errno != 0 ? errno : EIO;
            return false;
        }
        // A byte past the limit means the file is longer than allowed; no byte means it ended
        // right at the limit.
        if (got > 0 && room == 0) {
            error_ = EFBIG;
            return false;
        }
        length_ = static_cast<std::size_t>(got);
        // 0 bytes with no error is end of file: false with error_ still 0, which ReadLine takes as
        // End.
        return length_ > 0;
    }
}

LineReader::Result LineReader::ReadLine(std::string& line) {
    line.clear();
    lineWasCut_ = false;
    if (fd_ < 0) {
        error_ = EBADF;
        return Result::Error;
    }
    // An earlier error is kept, so every call after it fails the same way until Seek or Open.
    if (error_ != 0) return Result::Error;
    // One byte more than the cap is kept, for a CR before the LF.
    const std::size_t keep = limits_.maxLineBytes + 1;
    // readAnything tells an empty rest, which is End, from a last line without LF, which is a
    // Line.
    bool readAnything = false;
    bool cut = false;
    for (;;) {
        if (position_ == length_ && !Refill()) {
            // Error is returned even when part of a line has already been gathered.
            if (error_ != 0) return Result::Error;
            if (!readAnything) return Result::End;
            break;
        }
        readAnything = true;
        const char* start = buffer_.data() + position_;
        const std::size_t available = length_ - position_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t count = lf != nullptr ? static_cast<std::size_t>(lf - start) : available;
        // Only what fits below keep is stored; the rest of a long line is still stepped over
        // through position_, so it costs no memory. With maxLineBytes 4 and "abcdef\n", 5 bytes
        // are kept, cut is set, and the line is then cut to "abcd".
        const std::size_t room = keep - std::min(keep, line.size());
        line.append(start, std::min(count, room));
        if (count > room) cut = true;
        position_ += count;
        if (lf != nullptr) {
            ++position_;
            break;
        }
    }
    // A CR is dropped only when the line was kept whole. "abcd\r\n" with maxLineBytes 4 gives
    // "abcd" uncut, while "abcde\n" keeps 5 bytes and is cut to "abcd" just below.
    if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > limits_.maxLineBytes) {
        line.resize(limits_.maxLineBytes);
        cut = true;
    }
    lineWasCut_ = cut;
    return Result::Line;
}

bool LineReader::Seek(std::uint64_t offset) {
    if (fd_ < 0) return false;
    // A descriptor that cannot seek, such as a pipe, gives false and leaves the reader as it was.
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
    bufferStart_ = offset;
    position_ = length_ = 0;
    lineWasCut_ = false;
    error_ = 0;
    return true;
}

}  // namespace sora
