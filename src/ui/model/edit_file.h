#pragma once
// Reading a text file into an editor and writing it back in the encoding and line ends it
// was read with. The system's own files are code page 437 with CR LF; a file that is
// valid UTF-8 stays UTF-8, an LF file stays LF, and a new file becomes code page 437 with
// CR LF like the system's files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/model/display_cells.h"
#include "ui/model/text_buffer.h"

namespace sora::ui {

enum class FileEncoding { Cp437, Utf8 };
enum class LineEnds { CrLf, Lf };

struct FileFormat {
    FileEncoding encoding = FileEncoding::Cp437;
    LineEnds lineEnds = LineEnds::CrLf;
};

// How an editor shows the control characters of a file in this format: a code page 437
// file as the PC screen did.
inline ControlLook ControlsFor(FileFormat format) {
    return format.encoding == FileEncoding::Cp437 ? ControlLook::PcSymbol : ControlLook::Caret;
}

struct FileLoadResult {
    bool ok = false;
    bool isNew = false;  // no such file: an empty text under that name
    FileFormat format;
    std::vector<std::string> message;  // German, one line each, when !ok
};

// What a file may take of memory: half of what the system has available, or no limit
// when that cannot be read.
std::uint64_t TextMemoryLimit();

// Replaces the buffer's text with the file's. Refused, with the buffer left empty: a file
// that is not a regular file, a binary file (a NUL byte in its first 64 KiB), a file
// larger than memoryLimit or than memory can hold, and a read error.
FileLoadResult LoadTextFile(const std::string& path, TextBuffer& buffer,
                            std::uint64_t memoryLimit = TextMemoryLimit());

struct FileSaveResult {
    bool ok = false;
    std::vector<std::string> message;  // German, one line each, when !ok
};

// Replaces the file through a flushed temporary file (atomic_file.h); on failure the old
// file stays whole. A character that code page 437 lacks refuses the save of a code page
// 437 file and is named in the message, with its line. Does not touch the save point.
FileSaveResult SaveTextFile(const std::string& path, const TextBuffer& buffer, FileFormat format);

// The rescue copy of a modified text when the program is ended by a signal: "NAME.save"
// beside the file, "sora.save.N" in the current directory for a text without a name.
std::string RescuePath(const std::string& fileName, int number);

// Writes the text to path (created or replaced) in the file's format; if code page 437
// lacks a character of it, the copy is UTF-8 instead so nothing is lost. Uses only a
// fixed buffer and plain system calls, so it may run while the program shuts down.
// Returns 0 or an errno.
int WriteRescueCopy(const TextBuffer& buffer, FileFormat format, const char* path) noexcept;

}  // namespace sora::ui
