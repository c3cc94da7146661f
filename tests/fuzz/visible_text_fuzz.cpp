// Visible text: whatever the bytes, the result is valid UTF-8 without a control character,
// and a text that has none comes back unchanged.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/visible_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sora;
    using namespace sora::fuzz;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string visible = VisibleText(bytes);
    Check(IsVisibleText(visible), "the result is visible text");
    Check(visible.size() <= 3 * bytes.size(), "each byte gives at most one substitute");
    if (IsVisibleText(bytes)) Check(visible == bytes, "visible text stays as it is");
    return 0;
}
