#pragma once
// Title and outer size of a dialog as its layout gives them (the classic size, the frame
// included, the title in the top frame line).
#include <string>

namespace sora::ui {

struct DialogFrame {
    std::string title;  // UTF-8
    int width = 0;
    int height = 0;
};

}  // namespace sora::ui
