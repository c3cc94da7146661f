#pragma once
// Command codes. Every menu item, shortcut key, status item and button ends in one of
// these. The window layer's standard commands lie below 100; the program adds its own
// from 100 on (app/commands.h) with the same type.
#include <cstdint>

namespace sora {

using Command = std::uint16_t;

constexpr Command cmNone = 0;
constexpr Command cmQuit = 1;
constexpr Command cmMenu = 3;  // selects the menu bar's first entry, as F10 does
constexpr Command cmClose = 4;
constexpr Command cmZoom = 5;
constexpr Command cmResize = 6;
constexpr Command cmNext = 7;
constexpr Command cmPrev = 8;
constexpr Command cmHelp = 9;
// The answers that end a modal dialog or message box.
constexpr Command cmOK = 10;
constexpr Command cmCancel = 11;
constexpr Command cmYes = 12;
constexpr Command cmNo = 13;
// Editing, for the focused editor.
constexpr Command cmCut = 20;
constexpr Command cmCopy = 21;
constexpr Command cmPaste = 22;
constexpr Command cmUndo = 23;
constexpr Command cmClear = 24;
constexpr Command cmTile = 25;
constexpr Command cmCascade = 26;
constexpr Command cmRedo = 27;
constexpr Command cmOpen = 31;
constexpr Command cmSave = 32;
constexpr Command cmSaveAs = 33;
constexpr Command cmDosShell = 36;
constexpr Command cmCloseAll = 37;
// The buttons of a calculation form: "~R~echnen", "Re~s~et", "Dr~u~cken".
constexpr Command cmCalculate = 138;
constexpr Command cmReset = 139;
constexpr Command cmPrint = 140;

}  // namespace sora
