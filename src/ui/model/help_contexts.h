#pragma once
// Help contexts of the window layer's standard views and menu items. A help context
// selects the help topic (F1) and the status-line items; every view carries one.
#include <cstdint>

namespace sora {

using HelpCtx = std::uint16_t;

constexpr HelpCtx hcNoContext = 0;
constexpr HelpCtx hcFileDialog = 0xFF02;
constexpr HelpCtx hcSave = 0xFF03;
constexpr HelpCtx hcSaveAs = 0xFF04;
constexpr HelpCtx hcDosShell = 0xFF07;
constexpr HelpCtx hcUndo = 0xFF10;
constexpr HelpCtx hcCut = 0xFF11;
constexpr HelpCtx hcCopy = 0xFF12;
constexpr HelpCtx hcPaste = 0xFF13;
constexpr HelpCtx hcClear = 0xFF14;
constexpr HelpCtx hcTile = 0xFF20;
constexpr HelpCtx hcCascade = 0xFF21;
constexpr HelpCtx hcCloseAll = 0xFF22;
constexpr HelpCtx hcResize = 0xFF23;
constexpr HelpCtx hcZoom = 0xFF24;
constexpr HelpCtx hcNext = 0xFF25;
constexpr HelpCtx hcPrev = 0xFF26;
constexpr HelpCtx hcClose = 0xFF27;

}  // namespace sora
