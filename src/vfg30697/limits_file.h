#pragma once
// The limits file "grenzw.txt" in the current directory: 4 header lines, one
// fixed-column line per band (frequency range, label, E_PS and E_HSM in V/m),
// 1 trailer line. A limit field of seven "─" means the band has no such limit.
// Only the lines in use are read (the trailer only when saving), each kept up to 4096
// bytes; they must end within the first MiB of the file. A file whose lines do not (a
// line of megabytes, a link to /dev/zero) cannot be read (EFBIG); memory stays bounded
// whatever the file holds.
#include <ostream>

#include "platform/user_messages.h"
#include "vfg30697/limit_tables.h"

namespace sora {

// Reads every band of "grenzw.txt" into limits. A limit field that is not a number
// gives the value 0 and one line on out ("Fehler: >27,5< Code1:  3"; Code1 for E_PS,
// Code2 for E_HSM; control characters of the text shown as VisibleText does). Missing
// band lines read as empty lines. Returns 0, or the errno of the failed read (2 when the
// file does not exist); limits stay unchanged then.
int LoadLimits(BandLimits& limits, std::ostream& out);

// Rewrites "grenzw.txt" from limits.texts and converts the texts (their first 7
// characters) again into limits.tables. The new file is written completely as
// "grenzw.tmp", flushed and renamed over "grenzw.txt" in one step, so "grenzw.txt" is
// either the old file or the new one, never missing or half written. Stops at the first
// text that is not a number, after its warning; a file step that fails shows the error
// box "Fehler beim Schreiben der Grenzwertdatei!". Either way "grenzw.txt" stays as it
// was and "grenzw.tmp" is removed.
void SaveLimits(BandLimits& limits, UserMessages& messages);

// LoadLimits at program start. When the file cannot be read it writes a one-line
// German report with the reason (missing, no permission, a directory, ...) to out and returns the
// errno the program must exit with; else 0.
int LoadLimitsAtStartup(BandLimits& limits, std::ostream& out);

}  // namespace sora
