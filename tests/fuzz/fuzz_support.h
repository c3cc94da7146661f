#pragma once
// What the fuzz targets share: a check that stops the run with a message (a crash is what
// libFuzzer records), a private working directory for the file readers, and a recorder
// of message boxes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/user_messages.h"
#include "platform/utf8.h"

namespace sora::fuzz {

inline void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
}

// A fresh directory under the temporary directory (TMPDIR; scripts/run-fuzz points it at
// a memory file system where there is one), made current once per process and removed at
// its end. The program opens its files by bare name, so the targets do too.
inline void EnterScratchDirectory() {
    static const bool entered = [] {
        static std::string path =
            (std::filesystem::temp_directory_path() / "sora-fuzz-XXXXXX").string();
        Check(::mkdtemp(path.data()) != nullptr, "the scratch directory can be made");
        std::filesystem::current_path(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        });
        return true;
    }();
    (void)entered;
}

inline void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecordingMessages final : public UserMessages {
  public:
    void Show(MessageKind kind, const std::vector<std::string>& lines) override {
        shown.push_back({kind, lines});
    }
    struct Shown {
        MessageKind kind;
        std::vector<std::string> lines;
    };
    std::vector<Shown> shown;
};

// Text the terminal shows as text: valid UTF-8 without C0 controls, DEL or C1 controls
// (line ends allowed where asked for).
inline bool IsVisibleText(const std::string& text, bool lineEndsAllowed = false) {
    if (!IsValidUtf8(text)) return false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == '\n' && lineEndsAllowed) continue;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    }
    return true;
}

}  // namespace sora::fuzz
