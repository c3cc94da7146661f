#pragma once
// The calculation dialog: every dialog in which the user calculates or edits limits.
// While it is open the dialog status line is shown; it answers "~R~echnen", "Re~s~et"
// and "Dr~u~cken" by its DialogKind and swallows every other command.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/form_dialog.h"

namespace sora {

class CalcApp;

class CalcDialog : public ui::FormDialog {
public:
    // Swaps in the dialog status line before the dialog is built.
    CalcDialog(CalcApp& app, const ui::DialogFrame& frame, std::uint8_t kind);

    const std::uint8_t Kind;
    const std::string TitleText;

    void HandleCommand(std::uint16_t command) override;

private:
    void Calculate();
    void Reset();
    void Print();

    CalcApp& app_;
};

// The DIN VDE 0848 dialog of kind 1 to 5, loaded from its record; null for another kind.
std::unique_ptr<CalcDialog> CreateDinDialog(CalcApp& app, int kind);

// The Vfg. 306/97 dialog of kind 6 or 9, loaded from its record; null for another kind.
std::unique_ptr<CalcDialog> CreateVfgDialog(CalcApp& app, int kind);

}  // namespace sora
