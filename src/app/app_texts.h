#pragma once
// The application shell's own texts, exactly as the program shows them.
#include <string>
#include <vector>

#include "ui/model/classic_rect.h"

namespace sora::texts {

inline const std::vector<std::string> kOutOfMemory = {"Nicht genügend Memory für diese Operation"};

inline const std::vector<std::string> kResetAll = {"Alle Eingabefelder werden",
                                                   "mit einem Beispiel", "initialisiert!", ""};

// The program title box and the Vfg. 306/97 title box, with their desktop bounds.
inline const std::vector<std::string> kProgramTitle = {"S O R A - B e r e c h n u n g e n",
                                                       "nach Vfg 306/97 und DIN VDE 0848", ""};
inline constexpr ui::ClassicRect kProgramTitleBounds{17, 5, 63, 17};
inline const std::vector<std::string> kVfgTitle = {"", "Sicherheitsabstände nach Vfg. 306/97", ""};
inline constexpr ui::ClassicRect kVfgTitleBounds{20, 5, 75, 17};

// Shown above the prompt of the command shell.
inline const std::string kShellHint = "Mit exit zurück zum Programm";

// The one line on standard error when standard input or output is not a terminal.
inline const std::string kNeedsTerminal =
    "Das Programm braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein.";

// Keys of the resource file "VDE.RES".
inline const std::string kResourceFileName = "VDE.RES";
inline const std::string kStatusLineKey = "STATUS";
inline const std::string kAboutBoxKey = "ABOUTBOX";
inline const std::string kDinLimitsBoxKey = "VFG848GRENZWERTBOX";

}  // namespace sora::texts
