#pragma once
// The limits file "grenzw.txt" in the current directory: 4 header lines, one
// fixed-column line per band (frequency range, label, E_PS and E_HSM in V/m),
// 1 trailer line. A limit field of seven "─" means the band has no such limit.
#include <ostream>

#include "platform/user_messages.h"
#include "vfg30697/limit_tables.h"

namespace sora {

// Reads every band of "grenzw.txt" into limits. A limit field that is not a number
// gives the value 0 and one line on out ("Fehler: >27,5< Code1:  3"; Code1 for E_PS,
// Code2 for E_HSM). Missing band lines read as empty lines. Returns 0, or the errno
// of the failed read (2 when the file does not exist); limits stay unchanged then.
int LoadLimits(BandLimits& limits, std::ostream& out);

// Rewrites "grenzw.txt" from limits.texts through "grenzw.tmp" and converts the texts
// (their first 7 characters) again into limits.tables. Stops at the first text that
// is not a number, after its warning, leaving "grenzw.txt" as it was. A file step
// that fails shows the error box "Fehler beim Schreiben der Grenzwertdatei!".
void SaveLimits(BandLimits& limits, UserMessages& messages);

// LoadLimits at program start. When the file cannot be read it writes a one-line
// German report to out and returns the errno the program must exit with; else 0.
int LoadLimitsAtStartup(BandLimits& limits, std::ostream& out);

}  // namespace sora
