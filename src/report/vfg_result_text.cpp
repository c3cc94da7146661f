/*
 * Builds and writes the report of a Vfg. 306/97 calculation. WriteVfgResultText takes band and
 * protection from the working record of the given kind, dates the report from the clock, and
 * passes the lines to WriteTextFile. VfgResultTextLines decides row by row whether a value or the
 * dash appears. Two cases produce dashes: the noHsm case (pacemaker wearers on a band without a
 * pacemaker limit) dashes the limit and replaces the distance with notes, and an applied limit of
 * 0 dashes the result of the calculation's kind.
 */
#include "report/vfg_result_text.h"

#include <array>

#include "numeric/format.h"
#include "platform/text_file.h"
#include "report/report_files.h"
#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

// Indexed by month minus 1; "März" keeps its umlaut, while short months and some others are
// abbreviated.
const std::array<const char*, 12> kMonthNames = {"Jan.", "Feb.", "März",  "April", "Mai",  "Juni",
                                                 "Juli", "Aug.", "Sept.", "Okt.",  "Nov.", "Dez."};

std::string Fixed62(long double value) { return FormatWidth(value, 6, 2); }

constexpr const char* kNoValue = "------";

// Pacemaker wearers on a band above 50 MHz, where no pacemaker limit exists.
bool NoHsmCase(std::uint16_t band, std::uint16_t protection) {
    return !BandHasHsmLimit(band) && protection == ProtectPacemakerWearers;
}

}  // namespace

std::string DateText(const Clock& clock) {
    const DateTime now = clock.Now();
    // A month outside 1 to 12 falls back to January instead of reading past the array; month 0
    // gives "Jan.".
    const int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    // Day 7, month 3, year 2025 gives " 7.März 2025"; the leading blank keeps one-digit days in
    // line.
    return (now.day < 10 ? " " : "") + std::to_string(now.day) + "." + kMonthNames[month - 1] +
           " " + std::to_string(now.year);
}

void WriteTitleLines(std::vector<std::string>& lines, const std::string& title) {
    // Called at both the start and the end, so the title frames the report.
    lines.push_back(" ");
    lines.push_back("     ---------- " + title + " ---------- ");
}

std::vector<std::string> VfgResultTextLines(const std::string& title, int kind,
                                            const VfgQuantities& q, std::uint16_t band,
                                            std::uint16_t protection, const std::string& date) {
    const bool noHsm = NoHsmCase(band, protection);
    // Without a limit the calculation has no result: a 0 here would read as one.
    const bool noLimit = q.AppliedLimit == 0;
    const bool distanceKind = kind == kVfgDistanceKind;
    std::vector<std::string> lines;
    WriteTitleLines(lines, title);
    lines.push_back(" ");
    lines.push_back("     Erstellungsdatum..................: " + date);
    lines.push_back("     Band:.............................: " + q.FrequencyText + " MHz");
    lines.push_back("     Betriebsart.......................: " + q.ModeName);
    lines.push_back("     Faktor Cmode......................: " + Fixed62(q.Cmode));
    lines.push_back("     Kabeltyp..........................: " + q.CableName);
    lines.push_back("     Kabeldämpfung in dB/100m..........: " + Fixed62(q.CableLossPer100m));
    lines.push_back("     Kabellänge / m....................: " + Fixed62(q.CableLength));
    lines.push_back("     Kabeldämfung / dB.................: " + Fixed62(q.CableLoss));
    lines.push_back("     Zusätzlich Dämpfung / dB");
    lines.push_back("     (Stecker, Zusatzgeräte, usw)......: " + Fixed62(q.ExtraLoss));
    // The total loss is summed here rather than stored; 3.50 dB cable loss plus 0.50 dB extra
    // gives 4.00.
    lines.push_back("     Gesamte Dämpfung / dB.............: " +
                    Fixed62(static_cast<long double>(q.CableLoss) + q.ExtraLoss));
    lines.push_back("     Gesamte Dämpfung als Faktor.......: " + Fixed62(q.LossFactor));
    lines.push_back("     Antennengewinn / dBi..............: " + Fixed62(q.AntennaGain));
    // In the noHsm case the limit row shows the dash instead of a number, because no pacemaker
    // limit applies.
    lines.push_back((protection == ProtectPersons ? "     Personenschutzgrenzwert in V/m....:  "
                                                  : "     HSM-Grenzwert in V/m..............:  ") +
                    (noHsm ? std::string(kNoValue) : FormatFixed(q.AppliedLimit, 2)));
    lines.push_back("     Aussendung........................: " + q.EmissionName);
    lines.push_back("     Faktor C3min......................: " + Fixed62(q.C3min));
    // Only the maximum-power kind dashes the power, since the power is its result; for the
    // distance kind the power is an input.
    lines.push_back("     Senderleistung / W................: " +
                    (!distanceKind && noLimit ? kNoValue : Fixed62(q.TransmitterPower)));
    lines.push_back("     EIRP / W..........................: " + Fixed62(q.EIRP));
    // The E and H field rows below are still printed in this case.
    if (noHsm) {
        lines.push_back("     Errechneter Sicherheitsabstand / m: ");
        lines.push_back("       Eine gesonderte Betrachtung für HSM-Träger");
        lines.push_back("       entfällt, da ab 50 MHz keine zusätzlichen");
        lines.push_back("       HSM-Grenzwerte definiert sind.");
    } else {
        // For the distance kind with AppliedLimit 0 the distance reads "------"; the maximum-power
        // kind shows its distance as a number.
        lines.push_back("     Errechneter Sicherheitsabstand / m: " +
                        (distanceKind && noLimit ? kNoValue : Fixed62(q.Distance)));
    }
    lines.push_back("     E Feld in Sich.abstand in V/m.....: " + Fixed62(q.FieldE));
    lines.push_back("     H Feld in Sich.abstand in A/m.....: " + Fixed62(q.FieldH));
    WriteTitleLines(lines, title);
    return lines;
}

int WriteVfgResultText(const std::string& title, int kind, const VfgState& state,
                       const Clock& clock) {
    // The working copy holds the selections the calculation used, also when it stopped.
    const bool distanceKind = kind == kVfgDistanceKind;
    // Any kind other than kVfgDistanceKind reads the maximum-power working record.
    const std::uint16_t band = distanceKind ? state.distanceWork.Band : state.maxPowerWork.Band;
    const std::uint16_t protection =
        distanceKind ? state.distanceWork.Protection : state.maxPowerWork.Protection;
    return WriteTextFile(kResultFile, VfgResultTextLines(title, kind, state.quantities, band,
                                                         protection, DateText(clock)));
}

}  // namespace sora
