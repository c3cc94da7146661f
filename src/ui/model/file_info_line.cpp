/*
 * Formats the parts of the file dialog's info line: byte counts grouped by dots, day and time in
 * German order, and a Unix time converted to local time. FileInfoLine joins the path and these
 * details into a line that fills the given cells, with the details at the right end.
 */
#include "ui/model/file_info_line.h"

#include <ctime>

#include "platform/cell_width.h"
#include "ui/model/fit_text.h"

namespace sora::ui {
namespace {

std::string TwoDigits(int value) {
    // Only the last two digits are kept: 5 gives "05" and 123 gives "23".
    return std::string{char('0' + value / 10 % 10), char('0' + value % 10)};
}

}  // namespace

std::string FormatByteCount(std::uint64_t bytes) {
    std::string digits = std::to_string(bytes);
    // Dots are inserted from the right, so positions to the left of i stay valid: "1234567"
    // becomes "1234.567", then "1.234.567".
    for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ".");
    return digits + (bytes == 1 ? " Byte" : " Bytes");
}

std::string FormatDateTime(const DateTime& moment) {
    return TwoDigits(moment.day) + "." + TwoDigits(moment.month) + "." +
           std::to_string(moment.year) + " " + TwoDigits(moment.hour) + ":" +
           TwoDigits(moment.minute);
}

DateTime LocalDateTime(std::int64_t secondsSinceEpoch) {
    const auto time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    // When the conversion fails, the result is a default DateTime.
    if (localtime_r(&time, &local) == nullptr) return DateTime{};
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FileInfoLine(const std::string& fullName, bool directory, std::uint64_t size,
                         const DateTime& modified, std::size_t cells) {
    const std::string details = (directory ? std::string("Verzeichnis") : FormatByteCount(size)) +
                                "  " + FormatDateTime(modified);
    const std::size_t detailCells = Utf8CellWidth(details);
    constexpr std::size_t kGap = 2;
    // Without room for the details, the gap and at least one cell of name, only the details are
    // shown, cut at the right, and the line may be shorter than cells.
    if (cells < detailCells + kGap + 1) return FitToCells(details, cells);
    const std::string name = FitPathToCells(fullName, cells - detailCells - kGap);
    const std::size_t nameCells = Utf8CellWidth(name);
    // The padding is at least the two-cell gap and can be wider when the name is shorter than its
    // share.
    return name + std::string(cells - detailCells - nameCells, ' ') + details;
}

}  // namespace sora::ui
