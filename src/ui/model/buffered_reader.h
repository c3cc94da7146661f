#pragma once
// A read-only file read through a fixed buffer of 3072 bytes, line by line, with seeking.
// The resource file keeps one open for the whole run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sora::ui {

class BufferedReader {
  public:
    static constexpr std::size_t kBufferSize = 3072;

    enum class LineResult { Line, End, Error };

    BufferedReader() = default;
    ~BufferedReader();
    BufferedReader(const BufferedReader&) = delete;
    BufferedReader& operator=(const BufferedReader&) = delete;

    // False when the file cannot be opened for reading (or is a directory).
    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    // The next line without its line end (LF or CR LF). A last line without a line end
    // counts as a line. End when nothing is left, Error when reading failed.
    LineResult ReadLine(std::string& line);

    // The offset of the next byte ReadLine would read.
    std::uint64_t Tell() const { return bufferStart_ + position_; }
    // Reads on from offset, with the buffer refilled from the file.
    bool Seek(std::uint64_t offset);

  private:
    bool Refill();

    int fd_ = -1;
    std::array<char, kBufferSize> buffer_{};
    std::size_t position_ = 0;  // next byte in buffer_
    std::size_t length_ = 0;    // bytes valid in buffer_
    std::uint64_t bufferStart_ = 0;
    bool failed_ = false;
};

}  // namespace sora::ui
