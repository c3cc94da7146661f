/*
 * Describes the whole menu bar as one nested value. There are five top-level submenus, and
 * Bearbeitung nests down to Grenzwerte anzeigen and Grenzwerte ändern. Each item only pairs a text
 * with a command and a help context; nothing here acts on a command. One command can sit under
 * several entries. cmShowVfgLimits and cmShowDinLimits appear both in the system menu and under
 * Grenzwerte anzeigen. cmInfoText is reached from the system menu with hcInfoTextSystem and from
 * Editieren with hcInfoText, so those two entries carry different help contexts.
 */
#include "app/menu_table.h"

#include "app/commands.h"
#include "app/help_contexts.h"

namespace sora {

using ui::Item;
using ui::Separator;
using ui::Submenu;

// The letter between tildes is the entry's marked letter; for example, "~B~earbeitung" marks B.
// Items with five arguments carry both a key text, which the entry shows, and a key, which names
// the keyboard key. The two may differ: "Alt+Back" is shown for Alt+Backspace, and "Strg+F5" is
// shown for Ctrl+F5. Items with three arguments have no key. A Separator carries no command or
// help context.
ui::MenuBarDef CalcMenuBar() {
    // Columns: text, [key text, key,] command, help context.
    // clang-format off
    return {
        Submenu("~≡~", hcSystemMenu, {
            Item("~V~ersion",                 cmAbout,         hcAbout),
            Item("~C~opyRight",               cmProgramInfo,   hcProgramInfo),
            Separator(),
            Item("Ka~l~ender",                cmCalendar,      hcCalendar),
            Item("~A~scii Tabelle",           cmAsciiTable,    hcAsciiTable),
            Item("~T~aschenrechner",          cmCalculator,    hcCalculator),
            Separator(),
            Item("~I~nfo-Text",               cmInfoText,      hcInfoTextSystem),
            Separator(),
            Item("~G~renzwerte Vfg 306/97",   cmShowVfgLimits, hcShowVfgLimits),
            Item("G~r~enzwerte VDE 0848",     cmShowDinLimits, hcShowDinLimits),
        }),
        Submenu("~B~earbeitung ", hcCalculationMenu, {
            Item("~S~icherheitsabstand Vfg306/97",     cmVfgDistance,     hcVfgDistanceMenu),
            Item("~M~ax. Sendeleistung Vfg306/97",     cmVfgMaxPower,     hcVfgMaxPowerMenu),
            Separator(),
            Item("S~i~cherheitsabstand DIN VDE 0848",  cmDinDistance,     hcDinDistanceMenu),
            Item("Si~c~herheitsabstand Eg beliebig ",  cmDinDistanceEg,   hcDinDistanceEgMenu),
            Item("Ersatz~f~eldstärke Eg",              cmFieldStrengthEg, hcFieldStrengthEgMenu),
            Item("~m~ax.Sendeleistung DIN VDE 0848",   cmDinMaxPower,     hcDinMaxPowerMenu),
            Item("m~a~x.Sendeleistung Eg beliebig  ",  cmDinMaxPowerEg,   hcDinMaxPowerEgMenu),
            Separator(),
            Submenu("~G~renzwerte", hcLimitsMenu, {
                Submenu("G~r~enzwerte anzeigen", hcShowLimitsMenu, {
                    Item("~G~renzwerte Vfg 306/97",    cmShowVfgLimits, hcShowVfgLimits),
                    Item("G~r~enzwerte VDE 0848",      cmShowDinLimits, hcShowDinLimits),
                }),
                Separator(),
                Submenu("Gren~z~werte ändern", hcChangeLimitsMenu, {
                    Item("~H~erzschrittmacher-Werte",  cmNewHsmLimits,  hcShowVfgLimits),
                    Item("~P~ersonenschutz-Werte",     cmNewPsLimits,   hcShowDinLimits),
                }),
            }),
            Separator(),
            Item("~D~rucken",  "F9",    "F9",    cmPrintFile, hcPrintFile),
            Separator(),
            Item("~E~nde",     "Alt+X", "Alt+X", cmQuit,      hcQuit),
        }),
        Submenu("O~p~tionen", hcOptionsMenu, {
            Item("~T~oggle video",  cmToggleVideo, hcToggleVideo),
            Item("~D~OS Shell",     cmDosShell,    hcDosShell),
        }),
        Submenu("~E~ditieren", hcEditMenu, {
            Item("~E~rgebnis-Text",    "Alt+E",     "Alt+E",         cmResultText, hcResultText),
            Item("~D~atenblatt",       "Alt+D",     "Alt+D",         cmDataSheet,  hcDataSheet),
            Item("~I~nfo-Text",        "Alt+I",     "Alt+I",         cmInfoText,   hcInfoText),
            Separator(),
            Item("~V~orhandene Datei", "F7",        "F7",            cmOpenFile,   hcOpenFile),
            Item("~N~eue Datei      ", "Shift+F7",  "Shift+F7",      cmNewFile,    hcNewFile),
            Item("~S~peichern",        "Ctrl+F7",   "Ctrl+F7",       cmSave,       hcSave),
            Item("S~p~eichern als",    "Alt+F7",    "Alt+F7",        cmSaveAs,     hcSaveAs),
            Separator(),
            Item("~R~ückgängig",       "Alt+Back",  "Alt+Backspace", cmUndo,       hcUndo),
            Item("A~u~sschneiden",     "Shift+Del", "Shift+Del",     cmCut,        hcCut),
            Item("~K~opieren",         "Ctrl+Ins",  "Ctrl+Ins",      cmCopy,       hcCopy),
            Item("E~i~nfügen",         "Shift+Ins", "Shift+Ins",     cmPaste,      hcPaste),
            Item("L~ö~schen",          "Ctrl+Del",  "Ctrl+Del",      cmClear,      hcClear),
            Separator(),
            Item("~Z~wischenablage anzeigen",                        cmShowClipboard, hcShowClipboard),
        }),
        Submenu("~W~indow", hcWindowMenu, {
            Item("~N~ebeneinander",    cmTile,      hcTile),
            Item("Ü~b~erlappend",      cmCascade,   hcCascade),
            Item("~A~lle Schließen",   cmCloseAll,  hcCloseAll),
            Separator(),
            Item("~G~röße/Position",   "Strg+F5",   "Ctrl+F5",  cmResize, hcResize),
            Item("~V~ergrößern",       "F5",        "F5",       cmZoom,   hcZoom),
            Item("Nä~c~hstes",         "F6",        "F6",       cmNext,   hcNext),
            Item("V~o~rheriges",       "Shift+F6",  "Shift+F6", cmPrev,   hcPrev),
            Item("~S~chließen...",     "Alt+F3",    "Alt+F3",   cmClose,  hcClose),
        }),
    };
    // clang-format on
}

}  // namespace sora
