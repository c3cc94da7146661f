#pragma once
// The toolkit's strings are wide, the records' texts UTF-8: texts cross between the records
// and the controls through these functions.
#include <string>

#include "platform/utf8.h"

namespace sora::ui {

// A malformed sequence becomes U+FFFD, so a damaged text still shows instead of vanishing.
inline std::wstring Utf8ToWide(const std::string& utf8) {
    std::wstring wide;
    for (std::size_t pos = 0; pos < utf8.size();) {
        wide.push_back(static_cast<wchar_t>(DecodeUtf8(utf8, pos)));
    }
    return wide;
}

inline std::string WideToUtf8(const std::wstring& wide) {
    std::string utf8;
    for (const wchar_t c : wide) AppendUtf8(utf8, static_cast<char32_t>(c));
    return utf8;
}

}  // namespace sora::ui
