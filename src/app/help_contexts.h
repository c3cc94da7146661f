/*
 * Gathers every help context number the program uses. It includes the window layer's and both rule
 * sets' lists and adds the remaining ones below. The help window opens on the topic of such a
 * number, so a changed value must match the help file.
 */
#pragma once
// Every help context of the program: the window layer's standard ones, those of the two
// rule sets' dialogs, and here the menus, the calculation dialog and the windows.
#include "din0848/ui/din_help_contexts.h"
#include "ui/model/help_contexts.h"
#include "vfg30697/ui/vfg_help_contexts.h"

namespace sora {

constexpr HelpCtx hcSystemMenu = 5;
constexpr HelpCtx hcAbout = 6;
constexpr HelpCtx hcProgramInfo = 7;
constexpr HelpCtx hcCalendar = 8;
constexpr HelpCtx hcAsciiTable = 9;
constexpr HelpCtx hcCalculator = 10;
constexpr HelpCtx hcShowVfgLimits = 11;
constexpr HelpCtx hcShowDinLimits = 13;
constexpr HelpCtx hcInfoTextSystem = 14;
constexpr HelpCtx hcCalculationMenu = 15;
constexpr HelpCtx hcLimitsMenu = 16;
constexpr HelpCtx hcShowLimitsMenu = 17;
constexpr HelpCtx hcChangeLimitsMenu = 20;
// The values 23 to 29 belong to the Bearbeitung entries that open the seven calculation dialogs.
constexpr HelpCtx hcDinDistanceMenu = 23;
constexpr HelpCtx hcDinDistanceEgMenu = 24;
constexpr HelpCtx hcFieldStrengthEgMenu = 25;
constexpr HelpCtx hcDinMaxPowerMenu = 26;
constexpr HelpCtx hcDinMaxPowerEgMenu = 27;
constexpr HelpCtx hcVfgDistanceMenu = 28;
constexpr HelpCtx hcVfgMaxPowerMenu = 29;
// These are the help contexts of the F9 and Alt+X entries.
constexpr HelpCtx hcPrintFile = 68;
constexpr HelpCtx hcQuit = 73;
constexpr HelpCtx hcCalcDialog = 74;
constexpr HelpCtx hcOptionsMenu = 75;
constexpr HelpCtx hcToggleVideo = 76;
constexpr HelpCtx hcEditMenu = 77;
// The values 78 to 85 cover the Editieren entries and the windows of opened and new files.
constexpr HelpCtx hcResultText = 78;
constexpr HelpCtx hcInfoText = 79;
constexpr HelpCtx hcDataSheet = 80;
constexpr HelpCtx hcOpenFile = 82;
constexpr HelpCtx hcOpenedFileWindow = 83;
constexpr HelpCtx hcNewFile = 84;
constexpr HelpCtx hcNewFileWindow = 85;
constexpr HelpCtx hcShowClipboard = 87;
constexpr HelpCtx hcClipboardWindow = 88;
constexpr HelpCtx hcWindowMenu = 89;

}  // namespace sora
