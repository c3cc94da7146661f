// The code page 437 codec: every byte string survives the way to UTF-8 and back; every
// valid UTF-8 text becomes one byte per character, and a character with a code comes back
// as the character of that code ('?' for one without).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sora;
    using namespace sora::fuzz;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = Cp437ToUtf8(bytes);
    Check(IsValidUtf8(utf8), "decoded code page 437 is valid UTF-8");
    Check(Utf8Length(utf8) == bytes.size(), "one character per byte");
    Check(Utf8ToCp437(utf8) == bytes, "code page 437 -> UTF-8 -> code page 437 keeps the bytes");

    const std::string encoded = Utf8ToCp437(bytes);
    Check(encoded.size() <= bytes.size(), "encoding never grows a text");
    if (IsValidUtf8(bytes)) {
        Check(encoded.size() == Utf8Length(bytes), "one byte per character");
        std::string expected;
        for (std::size_t pos = 0; pos < bytes.size();) {
            const auto code = UnicodeToCp437(DecodeUtf8(bytes, pos));
            AppendUtf8(expected, code ? Cp437ToUnicode(*code) : U'?');
        }
        Check(Cp437ToUtf8(encoded) == expected, "UTF-8 -> code page 437 -> UTF-8 keeps each code");
    }
    return 0;
}
