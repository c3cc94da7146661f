#pragma once
// Reads a data file line by line with bounded memory, whatever the file holds: a line
// longer than its cap is handed out cut, the rest of it is skipped without being stored,
// and nothing beyond a fixed offset is ever read, so a file that never ends (a link to
// /dev/zero) or a huge one gives an error instead of exhausting memory or time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sora {

class LineReader {
  public:
    struct Limits {
        std::size_t maxLineBytes = 4096;       // bytes kept of a line, without its line end
        std::uint64_t maxFileBytes = 1 << 20;  // reading past this offset fails with EFBIG
        std::size_t bufferBytes = 4096;        // the one buffer, allocated by Open
    };

    enum class Result { Line, End, Error };

    explicit LineReader(Limits limits);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // 0, or the errno why the file cannot be opened. A named pipe without a writer reads
    // as an empty file instead of blocking.
    int Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    // The next line without its line end (LF, or CR LF). A last line without a line end
    // counts as a line. End when nothing is left; Error when reading failed or would pass
    // maxFileBytes (ErrorNumber() tells which).
    Result ReadLine(std::string& line);

    // Whether the line last read was longer than maxLineBytes and handed out cut.
    bool LineWasCut() const { return lineWasCut_; }
    // The errno of the last Error: that of the failed read, or EFBIG.
    int ErrorNumber() const { return error_; }

    // The offset of the next byte ReadLine would read.
    std::uint64_t Tell() const { return bufferStart_ + position_; }
    // Reads on from offset; the buffer is refilled from the file, so what is read after a
    // seek is what the file holds now.
    bool Seek(std::uint64_t offset);

  private:
    bool Refill();

    Limits limits_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t position_ = 0;  // next byte in buffer_
    std::size_t length_ = 0;    // bytes valid in buffer_
    std::uint64_t bufferStart_ = 0;
    bool lineWasCut_ = false;
    int error_ = 0;
};

}  // namespace sora
