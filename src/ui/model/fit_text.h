#pragma once
// Texts fitted into a number of screen cells for the file dialog's lines and boxes. The
// result is visible text (platform/visible_text.h): a file name may hold control bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace sora::ui {

// The text cut at the right to at most cells cells.
std::string FitToCells(std::string_view utf8, std::size_t cells);

// A path that is too long loses its beginning, which "…" stands for: the file name at
// the end is what the user needs to see.
std::string FitPathToCells(std::string_view path, std::size_t cells);

}  // namespace sora::ui
