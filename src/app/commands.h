#pragma once
// The command codes of the whole program: below 100 the window layer's standard
// commands, from 100 on the program's own. Every menu item, shortcut key, status
// item and button ends in one of these.
#include <cstdint>

namespace sora {

enum Command : std::uint16_t {
    cmNone = 0,
    cmQuit = 1,
    cmMenu = 3,  // selects the menu bar's first entry, as F10 does
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,
    cmOpen = 31,
    cmSave = 32,
    cmSaveAs = 33,
    cmDosShell = 36,
    cmCloseAll = 37,
    cmAbout = 100,
    cmInfoText = 101,
    cmOpenFile = 104,
    cmResultText = 105,
    cmResetAll = 107,
    cmOpenTextFile = 108,
    cmProgramInfo = 109,
    cmVfgInfo = 110,
    cmToggleVideo = 115,
    cmCalendar = 119,
    cmAsciiTable = 120,
    cmCalculator = 121,
    cmPrintFile = 122,
    cmNewFile = 124,
    cmShowClipboard = 125,
    cmDinDistance = 131,
    cmDinDistanceEg = 132,
    cmFieldStrengthEg = 133,
    cmDinMaxPower = 134,
    cmDinMaxPowerEg = 135,
    cmVfgDistance = 136,
    cmVfgMaxPower = 137,
    cmCalculate = 138,
    cmReset = 139,
    cmPrint = 140,
    cmDataSheet = 141,
    cmShowVfgLimits = 142,
    cmShowDinLimits = 143,
    cmNewHsmLimits = 144,
    cmNewPsLimits = 145,
};

}  // namespace sora
