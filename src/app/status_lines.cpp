/*
 * Builds the three status-line definitions the program supplies itself, each row a value range
 * with its items.
 */
#include "app/status_lines.h"

#include "app/commands.h"

namespace sora {

ui::StatusLineDef HelpStatusLine() {
    return {{
        {0, 65535, {{"~Esc~ Hilfe beenden", "", cmHelp}}},
    }};
}

// At 90 both items show; from 91 to 103 only F1 shows.
ui::StatusLineDef DialogStatusLine() {
    // Ranges overlap at 90: the first one wins there.
    return {{
        {0, 90, {{"~F1~Hilfe", "F1", cmHelp}, {"~Tab~ Eingabe", "", cmHelp}}},
        {90, 103, {{"~F1~Hilfe", "F1", cmHelp}}},
    }};
}

ui::StatusLineDef BuiltInStatusLine() {
    return {{
        {0, 65535, {{"~F1~ Hilfe", "F1", cmHelp}, {"~Alt+X~ Ende", "Alt+X", cmQuit}}},
    }};
}

}  // namespace sora
