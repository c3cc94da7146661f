#pragma once
// The file dialog's line about the selected entry: its full name, its size (or that it
// is a directory) and when it was last changed, e.g.
//   "/home/anna/ergebnis.txt            1.234 Bytes  13.12.2026 14:05".
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace sora::ui {

// "0 Bytes", "1 Byte", "1.234 Bytes": thousands grouped by ".".
std::string FormatByteCount(std::uint64_t bytes);

// "13.12.2026 14:05".
std::string FormatDateTime(const DateTime& moment);

// A file time (seconds since 1970-01-01 UTC) in the machine's local time.
DateTime LocalDateTime(std::int64_t secondsSinceEpoch);

// Exactly cells cells wide (when cells allows the details): the name first, shortened at
// its start when it does not fit, the details at the right end.
std::string FileInfoLine(const std::string& fullName, bool directory, std::uint64_t size,
                         const DateTime& modified, std::size_t cells);

}  // namespace sora::ui
