/*
 * Asks the terminal for 25 or 50 lines at the present column count.
 */
#include "ui/screen_lines.h"

#include <final/final.h>

namespace sora::ui {

void ToggleScreenLines() {
    const auto output = finalcut::FVTerm::getFOutput();
    const std::size_t columns = output->getColumnNumber();
    // 42 lines shown gives a request for 50; 43 gives one for 25.
    const std::size_t lines = output->getLineNumber() < 43 ? 50 : 25;
    finalcut::FTerm::setTermSize(finalcut::FSize{columns, lines});
}

}  // namespace sora::ui
