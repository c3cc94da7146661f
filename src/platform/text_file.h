#pragma once
// Text files as the program keeps them: code page 437, lines ended by CR LF.
// Readers also accept LF-only line ends. Files are named by bare name, relative to
// the current directory.
#include <string>
#include <vector>

namespace sora {

enum class TextEncoding {
    Cp437,        // every file the program writes
    Cp437OrUtf8,  // a file a user may have edited in a UTF-8 editor
};

struct TextReadResult {
    bool ok = false;
    int errorNumber = 0;             // errno of the failed step; 2 when the file does not exist
    std::vector<std::string> lines;  // UTF-8, without line ends
};

// Lines end at LF, with an optional CR before it; a last line without a line end
// counts as a line. With Cp437OrUtf8 a file that is valid UTF-8 and holds at least
// one multi-byte character is read as UTF-8, any other as code page 437.
TextReadResult ReadTextFile(const std::string& path, TextEncoding encoding = TextEncoding::Cp437);

// Replaces the file (see atomic_file.h) with every line in code page 437 followed by
// CR LF. Returns 0, or the errno of the step that failed; the old file is then unchanged.
int WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace sora
