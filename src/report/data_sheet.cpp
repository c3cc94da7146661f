/*
 * Lays out the data sheet of the plausibility check as fixed text lines and writes it through
 * WriteTextFile, so the file is stored in code page 437 with CR LF. Table values are centred into
 * 20-character cells. The two safety distances stay in the caller's SheetDistances between calls,
 * so a sheet written after both protection cases shows both until ClearSheetDistances empties
 * them. WriteDataSheetNotice replaces the same file with a short notice instead of a sheet.
 */
#include "report/data_sheet.h"

#include "numeric/format.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "report/report_files.h"
#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

// The inner width of the value column. Every cell text put into the table must be exactly this
// many characters, or the right border will not line up.
constexpr std::size_t kCellWidth = 20;

// Repeats a whole string because "═" and "─" are multi-byte in UTF-8 and cannot fill a std::string
// by count.
std::string Repeat(const std::string& character, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += character;
    return text;
}

std::string BlankIfEmpty(const std::string& cell) {
    // A distance not computed yet leaves its cell blank at full width.
    return cell.empty() ? std::string(kCellWidth, ' ') : cell;
}

const std::string kSeparator =
    "     ├───┼──────────────────────────────────────────────┼────────────────────┤";

}  // namespace

void ClearSheetDistances(SheetDistances& sheet) {
    sheet.SheetDistance61.clear();
    sheet.SheetDistance62.clear();
}

std::string CentreText(const std::string& text) {
    const std::string cut = Utf8Left(text, kCellWidth);
    // free cannot underflow because cut has at most kCellWidth characters. An odd remainder goes
    // to the right: 5 characters leave 15, padded 7 left and 8 right.
    const std::size_t free = kCellWidth - Utf8Length(cut);
    return std::string(free / 2, ' ') + cut + std::string(free - free / 2, ' ');
}

std::vector<std::string> DataSheetLines(const VfgQuantities& q, const VfgDistanceRecord& record,
                                        SheetDistances& sheet) {
    const std::string frequency = CentreText(q.FrequencyText);
    const std::string emission = CentreText(q.ModeShortName);
    const std::string power = CentreText(FormatWidth(q.TransmitterPower, 5, 0));
    const std::string loss = CentreText(FormatWidth(q.TotalLoss, 5, 2));
    const std::string gain = CentreText(FormatWidth(q.AntennaGain, 5, 2));
    // Only the distance of this record's protection case is replaced; the other keeps what an
    // earlier call stored.
    if (record.Protection == ProtectPersons) {
        sheet.SheetDistance61 = CentreText(record.SafetyDistance);
    } else {
        sheet.SheetDistance62 = CentreText(record.SafetyDistance);
    }
    const std::string distance61 = BlankIfEmpty(sheet.SheetDistance61);
    const std::string distance62 = BlankIfEmpty(sheet.SheetDistance62);

    // The sheet starts with six empty lines above the title.
    std::vector<std::string> lines(6);
    lines.push_back("         P l a u s i b i l i t ä t s p r ü f u n g   D a t e n b l a t t");
    lines.push_back(std::string(9, ' ') + Repeat("═", 63));
    lines.insert(lines.end(), 4, "");
    lines.push_back(std::string(5, ' ') + Repeat("─", 73));
    lines.push_back("     Name                     Straße           PLZ   Wohnort");
    lines.insert(lines.end(), 2, "");
    lines.push_back(std::string(5, ' ') + Repeat("─", 38));
    lines.push_back("     Klasse          Rufzeichen");
    lines.insert(lines.end(), 2, "");
    const std::vector<std::string> table = {
        "     ┌───┬──────────────────────────────────────────────┬────────────────────┐",
        "     │ 1 │ Montagehöhe der Sendeantennenunterkante      │                    │",
        "     │   │ über Grund in Meter                      [m] │                    │",
        kSeparator,
        "     │ 2 │ Hauptstrahlrichtung N über O                 │                    │",
        kSeparator,
        "     │ 3 │ vorgesehene Betriebsfrequenz(en)       [MHz] │" + frequency + "│",
        kSeparator,
        "     │ 4 │ Antennenart                                  │                    │",
        kSeparator,
        "     │ 5 │ vorgesehene Sendeart                         │" + emission + "│",
        kSeparator,
        "     │ 6 │ Senderleistung                           [W] │" + power + "│",
        kSeparator,
        "     │ 7 │ Verluste zwischen Senderausgang und          │                    │",
        "     │   │ Antenneneingang                         [dB] │" + loss + "│",
        kSeparator,
        "     │ 8 │ Antennengewinn in dBi                  [dBi] │" + gain + "│",
        kSeparator,
        "     │ 9 │ ermittelter Sicherheitsabstand (ohne Umfeld) │                    │",
        "     │   │ nach Punkt 6.1                           [m] │" + distance61 + "│",
        kSeparator,
        "     │ 10│ ermittelter Sicherheitsabstand (ohne Umfeld) │                    │",
        "     │   │ nach Punkt 6.2                           [m] │" + distance62 + "│",
        "     └───┴──────────────────────────────────────────────┴────────────────────┘",
    };
    lines.insert(lines.end(), table.begin(), table.end());
    return lines;
}

// Returns 0 or the errno from WriteTextFile. sheet is updated even when writing fails, since the
// lines are built first.
int WriteDataSheet(const VfgQuantities& q, const VfgDistanceRecord& record, SheetDistances& sheet) {
    return WriteTextFile(kDataSheetFile, DataSheetLines(q, record, sheet));
}

std::vector<std::string> DataSheetNoticeLines() {
    // Nine empty lines come before the two notice lines.
    std::vector<std::string> lines(9);
    lines.push_back("        Bei der Auswahl von >Maximale Sendeleistung nach Vfg. 306/97<");
    lines.push_back("                    wird kein Datenblatt angelegt!!!");
    return lines;
}

// Writes to kDataSheetFile, so a sheet from an earlier calculation is replaced by the notice.
int WriteDataSheetNotice() { return WriteTextFile(kDataSheetFile, DataSheetNoticeLines()); }

}  // namespace sora
