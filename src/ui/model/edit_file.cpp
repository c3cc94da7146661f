/*
 * Reads a file straight into a TextBuffer's storage and writes the buffer back out. Loading
 * follows a fixed order: PrepareFill reserves storage, the raw bytes are read into it, CR LF pairs
 * are collapsed in place, code page 437 text is widened to UTF-8 in place (RegrowFill), and
 * FinishFill closes the fill. The encoding and line ends are chosen from the bytes alone and
 * returned as a FileFormat. Saving and the rescue copy share Encode, which converts the buffer
 * piece by piece into a scratch buffer and hands each piece to a sink. The sink is an
 * AtomicFileWriter for a save and plain write calls for the rescue copy.
 */
#include "ui/model/edit_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>

#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/file_descriptor.h"
#include "platform/utf8.h"

namespace sora::ui {
namespace {

// A file with a NUL byte this early is taken for a program or an image, not a text.
constexpr std::size_t kBinaryProbe = 64 * 1024;
// Size of the scratch buffer that SaveTextFile encodes into; the writer receives pieces of at most
// this many bytes.
constexpr std::size_t kScratchSize = 64 * 1024;

// The file's name as a message may show it: no control character reaches the screen.
std::string VisibleName(const std::string& path) {
    // Only bytes below 0x20 and 0x7F become '?', so "a\nb" shows as "a?b"; bytes of 0x80 and up
    // pass unchanged, which keeps UTF-8 names whole.
    std::string name;
    for (const char ch : path) {
        name.push_back(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? '?' : ch);
    }
    return name;
}

// The message has two lines, a header naming the file and the reason; ok stays false.
FileLoadResult LoadFailure(const std::string& path, const std::string& reason) {
    FileLoadResult result;
    result.message = {"Die Datei " + VisibleName(path) + " kann nicht geöffnet werden:", reason};
    return result;
}

FileSaveResult SaveFailure(const std::string& path, const std::string& reason) {
    FileSaveResult result;
    result.message = {"Die Datei " + VisibleName(path) + " kann nicht gespeichert werden:", reason};
    return result;
}

// Returns the offset of the first byte of 0x80 or more, or size if there is none. Eight bytes are
// tested at once through the high-bit mask; memcpy reads the word without an alignment
// requirement. On a hit the byte loop starts at that word and finds the exact byte: with size 20
// and a high byte at 13, the word 8..15 hits and the loop returns 13.
std::size_t FirstHighByte(const char* data, std::size_t size) {
    std::size_t pos = 0;
    for (; pos + 8 <= size; pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + pos, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    for (; pos < size; ++pos) {
        if (static_cast<unsigned char>(data[pos]) >= 0x80) return pos;
    }
    return size;
}

// Skips each ASCII run with FirstHighByte, then checks one non-ASCII sequence with
// DecodeValidUtf8, relying on it to move pos past that sequence. The bytes before pos must already
// be known to be ASCII, which holds for the caller's firstHigh.
bool IsUtf8From(const char* data, std::size_t size, std::size_t pos) {
    const std::string_view text(data, size);
    while (pos < size) {
        pos += FirstHighByte(data + pos, size - pos);
        if (pos >= size) return true;
        char32_t ignored = 0;
        if (!DecodeValidUtf8(text, pos, ignored)) return false;
    }
    return true;
}

// True when the text has line ends and every one of them is CR LF. A file that mixes them
// is read as LF: its CRs stay characters, so it is written back byte for byte.
bool HasOnlyCrLf(const char* data, std::size_t size) {
    // Each memchr jumps to the next LF, and the loop's ++pos steps past it. An LF at offset 0 or
    // after any byte other than CR returns false at once, so "a\r\nb\n" is LF. A text without any
    // LF returns false.
    bool any = false;
    for (std::size_t pos = 0; pos < size; ++pos) {
        const void* hit = std::memchr(data + pos, '\n', size - pos);
        if (hit == nullptr) break;
        pos = static_cast<const char*>(hit) - data;
        if (pos == 0 || data[pos - 1] != '\r') return false;
        any = true;
    }
    return any;
}

// Turns every CR LF into LF in place; returns the new size.
std::size_t DropCrBeforeLf(char* data, std::size_t size) {
    // Expects every LF to follow a CR, which the caller ensures by calling this only after
    // HasOnlyCrLf; run excludes that CR. memmove is needed because write trails read within the
    // same bytes. For "ab\r\ncd" (6 bytes) the LF at 3 copies "ab", puts LF at 2, then copies "cd"
    // to give "ab\ncd" and 5.
    std::size_t write = 0;
    std::size_t read = 0;
    while (read < size) {
        const void* hit = std::memchr(data + read, '\n', size - read);
        const std::size_t end = hit ? static_cast<const char*>(hit) - data : size;
        const std::size_t run = hit ? end - 1 - read : end - read;
        std::memmove(data + write, data + read, run);
        write += run;
        if (!hit) break;
        data[write++] = '\n';
        read = end + 1;
    }
    return write;
}

// Converts the first length bytes of the buffer's storage from code page 437 to UTF-8 in
// the storage itself, grown to the UTF-8 length and filled from the back, so the text
// never exists twice. Returns the new length; data follows the storage.
std::size_t Cp437ToUtf8InPlace(TextBuffer& buffer, char*& data, std::size_t length) {
    // Maps each upper code to its UTF-8 bytes once. Bytes below 0x80 are the same in both
    // encodings and need no entry.
    struct Sequence {
        char bytes[4];
        std::size_t size;
    };
    Sequence upper[128];
    for (unsigned code = 0x80; code <= 0xFF; ++code) {
        std::string utf8;
        AppendUtf8(utf8, Cp437ToUnicode(static_cast<unsigned char>(code)));
        Sequence& sequence = upper[code - 0x80];
        sequence.size = utf8.copy(sequence.bytes, sizeof sequence.bytes);
    }
    // First pass: each upper byte adds its sequence length minus the one byte it already takes.
    std::size_t grown = length;
    for (std::size_t pos = 0; pos < length; ++pos) {
        const auto byte = static_cast<unsigned char>(data[pos]);
        if (byte >= 0x80) grown += upper[byte - 0x80].size - 1;
    }
    // RegrowFill may move the storage, so data is taken from its result.
    data = buffer.RegrowFill(grown);
    std::size_t read = length;
    std::size_t write = grown;
    // Copying from the back is what makes the in-place conversion work: write never falls below
    // read, so no unread byte is overwritten. When read meets write, the bytes left in front are
    // ASCII and already in place. For "a" followed by a byte whose sequence is 2 bytes: grown is
    // 3, the sequence goes to 1..2, and then read and write are both 1, so 'a' stays.
    while (read < write) {
        const auto byte = static_cast<unsigned char>(data[--read]);
        if (byte < 0x80) {
            data[--write] = static_cast<char>(byte);
        } else {
            const Sequence& sequence = upper[byte - 0x80];
            write -= sequence.size;
            std::memcpy(data + write, sequence.bytes, sequence.size);
        }
    }
    return grown;
}

// The first character that code page 437 cannot take, as Encode reports it; line is shown 1-based
// in the save message.
struct BadCharacter {
    bool found = false;
    char32_t ch = 0;
    std::size_t line = 0;  // 0-based
};

// Encodes the buffer in the file's format into scratch and hands each full piece to sink
// (int(const char*, size_t), returning 0 or an errno). Stops at the first character code
// page 437 lacks, with bad filled in. Returns 0 or the sink's errno.
template <typename Sink>
int Encode(const TextBuffer& buffer, FileFormat format, char* scratch, std::size_t scratchSize,
           Sink&& sink, BadCharacter& bad) {
    // When there is neither CR LF nor code page 437 to produce, the stored bytes are the file
    // bytes, and the buffer's pieces go to the sink without copying.
    const std::size_t length = buffer.Length();
    const bool crlf = format.lineEnds == LineEnds::CrLf;
    const bool cp437 = format.encoding == FileEncoding::Cp437;
    if (!crlf && !cp437) {
        const auto pieces = buffer.Pieces(0, length);
        if (int error = pieces.firstCount ? sink(pieces.first, pieces.firstCount) : 0) {
            return error;
        }
        return pieces.secondCount ? sink(pieces.second, pieces.secondCount) : 0;
    }
    std::size_t used = 0;
    std::size_t line = 0;
    for (std::size_t pos = 0; pos < length;) {
        // A step writes at most 2 bytes (CR LF), so the scratch buffer is flushed when fewer than
        // 2 bytes are free; scratchSize must be at least 2.
        if (used + 2 > scratchSize) {
            if (int error = sink(scratch, used)) return error;
            used = 0;
        }
        const char ch = buffer.At(pos);
        if (ch == '\n') {
            if (crlf) scratch[used++] = '\r';
            scratch[used++] = '\n';
            ++line;
            ++pos;
        } else if (cp437 && static_cast<unsigned char>(ch) >= 0x80) {
            // The buffer is read one byte at a time through At, so up to 4 bytes of the sequence
            // are gathered; near the end of the text count is smaller.
            char bytes[4];
            const std::size_t count = std::min<std::size_t>(4, length - pos);
            for (std::size_t i = 0; i < count; ++i) bytes[i] = buffer.At(pos + i);
            std::size_t next = 0;
            const char32_t decoded = DecodeUtf8(std::string_view(bytes, count), next);
            const auto code = UnicodeToCp437(decoded);
            // Stops with 0, not an errno, so callers must test bad.found before error. Pieces
            // already handed to the sink stay with it.
            if (!code) {
                bad = {true, decoded, line};
                return 0;
            }
            scratch[used++] = static_cast<char>(*code);
            pos += next;
        } else {
            scratch[used++] = ch;
            ++pos;
        }
    }
    // Hands over what remains in scratch after the last character.
    return used ? sink(scratch, used) : 0;
}

// Continues after a partial write and retries a write interrupted by a signal. Any other failure
// returns its errno.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace

// /proc/meminfo lines read as key, number and unit, and MemAvailable is given in KiB.
std::uint64_t TextMemoryLimit() {
    std::uint64_t available = UINT64_MAX;
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit) {
        if (key == "MemAvailable:") {
            available = kib * 1024;
            break;
        }
    }
    // A container's own limit is not in /proc/meminfo; past it the program would be killed
    // instead of refusing the file.
    std::uint64_t limit = 0;
    std::uint64_t used = 0;
    // Under cgroup v2 an unlimited memory.max holds "max", so the extraction fails and the cgroup
    // is skipped. A limit at or below the current use is skipped too.
    if ((std::ifstream("/sys/fs/cgroup/memory.max") >> limit) &&
        (std::ifstream("/sys/fs/cgroup/memory.current") >> used) && limit > used) {
        available = std::min(available, limit - used);
    }
    // Example: 8 GiB available and a cgroup with 1 GiB left gives 512 MiB. UINT64_MAX means
    // neither source gave a value.
    return available == UINT64_MAX ? available : available / 2;
}

// The buffer is cleared first, so each refusal below leaves it empty.
FileLoadResult LoadTextFile(const std::string& path, TextBuffer& buffer,
                            std::uint64_t memoryLimit) {
    buffer.Clear();
    // Non-blocking, so that opening a pipe does not wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // A missing file is not an error: it loads as a new, empty text with the default format, code
    // page 437 with CR LF.
    if (file.Get() < 0) {
        if (errno == ENOENT) {
            FileLoadResult result;
            result.ok = result.isNew = true;
            return result;
        }
        return LoadFailure(path, FileErrorText(errno));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return LoadFailure(path, FileErrorText(errno));
    // Only regular files pass, so a pipe or device opened without blocking is refused here and
    // never read.
    if (!S_ISREG(info.st_mode)) return LoadFailure(path, "keine gewöhnliche Datei");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const std::string tooLarge = "zu groß für den freien Arbeitsspeicher";
    // The second test keeps the size inside the range of size_t before the casts below.
    if (size > memoryLimit || size > SIZE_MAX / 2) return LoadFailure(path, tooLarge);

    char* data = nullptr;
    try {
        // An allocation failure here is reported as too large, like the limit above.
        data = buffer.PrepareFill(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        buffer.Clear();
        return LoadFailure(path, tooLarge);
    }
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got =
            ::read(file.Get(), data + filled, static_cast<std::size_t>(size) - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            buffer.Clear();
            return LoadFailure(path, FileErrorText(error));
        }
        // A file that grew since fstat is read only up to its old size; from here on only filled
        // counts.
        if (got == 0) break;  // the file shrank meanwhile
        filled += static_cast<std::size_t>(got);
    }
    // Only the first 64 KiB are probed for NUL, so a NUL later in the file loads as a character.
    if (std::memchr(data, 0, std::min(filled, kBinaryProbe)) != nullptr) {
        buffer.Clear();
        return LoadFailure(path, "keine Textdatei");
    }

    FileLoadResult result;
    result.ok = true;
    // Empty file: the default format is kept, as for a new file.
    if (filled == 0) return result;  // nothing to go by: like a new file
    const std::size_t firstHigh = FirstHighByte(data, filled);
    const bool ascii = firstHigh == filled;
    const bool crlf = HasOnlyCrLf(data, filled);
    // Pure ASCII is the same in both encodings, so line ends decide: CR LF-only text is taken for
    // a system file (code page 437), anything else for UTF-8.
    if (ascii) {
        result.format.encoding = crlf ? FileEncoding::Cp437 : FileEncoding::Utf8;
    } else {
        // Text with a byte of 0x80 or more is UTF-8 only if every such sequence is valid;
        // otherwise it is code page 437.
        result.format.encoding =
            IsUtf8From(data, filled, firstHigh) ? FileEncoding::Utf8 : FileEncoding::Cp437;
    }
    result.format.lineEnds = crlf ? LineEnds::CrLf : LineEnds::Lf;
    std::size_t length = crlf ? DropCrBeforeLf(data, filled) : filled;

    // Conversion runs after the CRs are gone, on the shorter length.
    if (!ascii && result.format.encoding == FileEncoding::Cp437) {
        try {
            length = Cp437ToUtf8InPlace(buffer, data, length);
        } catch (const std::bad_alloc&) {
            buffer.Clear();
            return LoadFailure(path, tooLarge);
        }
    }
    buffer.FinishFill(length);
    return result;
}

FileSaveResult SaveTextFile(const std::string& path, const TextBuffer& buffer, FileFormat format) {
    // The old file stays whole until Commit succeeds.
    AtomicFileWriter writer(path);
    if (int error = writer.Open()) return SaveFailure(path, FileErrorText(error));
    std::string scratch(kScratchSize, '\0');
    BadCharacter bad;
    const int error = Encode(
        buffer, format, scratch.data(), scratch.size(),
        [&writer](const char* bytes, std::size_t count) {
            return writer.Write(std::string_view(bytes, count));
        },
        bad);
    // Abandon drops the temporary file so a refused save leaves the old file as it was.
    if (bad.found) {
        writer.Abandon();
        std::string character;
        AppendUtf8(character, bad.ch);
        return SaveFailure(path, "Zeichen „" + character + "“ in Zeile " +
                                     std::to_string(bad.line + 1) + " fehlt in Codepage 437");
    }
    if (error != 0) return SaveFailure(path, FileErrorText(error));
    if (int commitError = writer.Commit()) return SaveFailure(path, FileErrorText(commitError));
    return {true, {}};
}

std::string RescuePath(const std::string& fileName, int number) {
    // number matters only for a text without a name; a named text gets one fixed rescue name.
    if (fileName.empty()) return "sora.save." + std::to_string(number);
    return fileName + ".save";
}

int WriteRescueCopy(const TextBuffer& buffer, FileFormat format, const char* path) noexcept {
    // A static buffer, so the rescue needs no allocation for encoding.
    static char scratch[16 * 1024];
    BadCharacter bad;
    // A dry pass whose sink discards everything finds a character code page 437 lacks before the
    // file is created. Only the encoding changes then; the line ends stay.
    if (format.encoding == FileEncoding::Cp437) {
        Encode(
            buffer, format, scratch, sizeof scratch, [](const char*, std::size_t) { return 0; },
            bad);
        if (bad.found) format.encoding = FileEncoding::Utf8;
    }
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return errno;
    int error = Encode(
        buffer, format, scratch, sizeof scratch,
        [fd](const char* bytes, std::size_t count) { return WriteAll(fd, bytes, count); }, bad);
    // fsync puts the copy on disk before close; the first error met is the one returned.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace sora::ui
