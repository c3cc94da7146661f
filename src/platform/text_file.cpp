/*
 * Reads a whole text file into memory, splits it into lines and turns each into UTF-8. A line
 * comes from code page 437, or is kept as read when the caller allows UTF-8 and the bytes are
 * valid UTF-8 with a byte of 0x80 or more. Writing converts every line back to code page 437, adds
 * CR LF and hands the bytes to WriteFileAtomically.
 */
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace sora {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Pure ASCII reads the same either way, so only a byte of 0x80 or more can make UTF-8 worth
// choosing.
bool HasMultiByteCharacter(const std::string& bytes) {
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) return true;
    }
    return false;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::size_t length = end - start;
        // A CR is removed only before a real LF: "a\r\nb\n\nc" gives "a", "b", "", "c", while a
        // final "x\r" keeps its CR. A trailing LF adds no empty line, and an empty file gives no
        // lines.
        if (length > 0 && end < text.size() && text[end - 1] == '\r') --length;
        lines.push_back(text.substr(start, length));
        start = next;
    }
    return lines;
}

}  // namespace

TextReadResult ReadTextFile(const std::string& path, TextEncoding encoding) {
    TextReadResult result;
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.errorNumber = errno ? errno : EIO;
        return result;
    }
    std::string bytes;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    // A read error drops what was read so far, leaving lines empty and ok false.
    if (std::ferror(file.get())) {
        result.errorNumber = errno ? errno : EIO;
        return result;
    }
    const bool utf8 =
        encoding == TextEncoding::Cp437OrUtf8 && HasMultiByteCharacter(bytes) && IsValidUtf8(bytes);
    for (auto& line : SplitLines(bytes)) {
        result.lines.push_back(utf8 ? std::move(line) : Cp437ToUtf8(line));
    }
    result.ok = true;
    return result;
}

int WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += Utf8ToCp437(line);
        bytes += "\r\n";
    }
    return WriteFileAtomically(path, bytes);
}

}  // namespace sora
