#pragma once
// The one conversion between the program's UTF-8 texts and the toolkit's strings. It
// never goes through the locale, so no text vanishes under LC_ALL=C; what the terminal
// cannot show becomes a look-alike, and control characters from files become visible
// substitutes (ui/model/screen_text.h).
#include <final/final.h>

#include <string>
#include <string_view>

namespace sora::ui {

// For the screen: a label, a title, an item text, a line of a file.
finalcut::FString ToFString(std::string_view utf8);
std::wstring ToScreenWide(std::string_view utf8);
wchar_t ToScreenChar(char32_t ch);

// The toolkit's text (what the user typed into an input line, say) as UTF-8.
std::string ToUtf8(const finalcut::FString& text);
std::string ToUtf8(const std::wstring& text);

}  // namespace sora::ui
