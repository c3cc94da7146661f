/*
 * Turns the quantities of the last DIN VDE 0848 calculation into report lines and writes them to
 * the result file. DinResultLines frames the report with a blank line and separators and looks up
 * the section whose key matches. It emits that section's title and one line per Row through
 * RowLine, in the order the section lists them. Sections with decibelLines add the radiated power
 * in dBW and dBm. The section table is built once and only read afterwards.
 */
#include "din0848/din_result_text.h"

#include <cmath>

#include "numeric/format.h"
#include "numeric/stored_real.h"
#include "platform/text_file.h"
#include "report/report_files.h"

namespace sora {
namespace {

constexpr const char* kSeparator =
    "     ----------------------------------------------------------------";

// The value lines of the report, each a label of 40 characters and a value.
enum class Row {
    Frequency,                // V1
    TransmitterPower,         // V2
    AntennaInputPower,        // V3
    Gain,                     // V4
    GainOverIsotropic,        // V5
    GainOverDipole,           // V6
    CableLoss,                // V7
    GainReference,            // V8
    SafetyDistance,           // V9
    FieldStrength,            // V10
    RadiatedPower,            // V11
    FieldAtDistance,          // V12
    MagneticFieldAtDistance,  // V13
    Distance,                 // V16
    MaxPower,                 // V17
};

// One report section: key is compared with the caller's key, title is the heading line, and rows
// are printed in order and may repeat a Row.
struct Section {
    const char* key;
    const char* title;
    std::vector<Row> rows;
    bool decibelLines;  // the radiated power in dBW and dBm follow when PS > 0
};

const std::vector<Section>& Sections() {
    using R = Row;
    // Function-local static, built on the first call and shared by every later one; the five keys
    // are distinct, so at most one section matches a key.
    static const std::vector<Section> sections = {
        {"P_10_1",
         "      Sicherheitsabstand nach DIN VDE 0848",
         {R::Frequency, R::TransmitterPower, R::AntennaInputPower, R::Gain, R::GainOverIsotropic,
          R::GainOverDipole, R::CableLoss, R::GainReference, R::SafetyDistance, R::FieldStrength,
          R::RadiatedPower, R::FieldAtDistance, R::MagneticFieldAtDistance},
         true},
        // The safety distance stands on both sides of the radiated power.
        {"P_10_2",
         "      Sicherheitsabstand Eg frei wählbar",
         {R::FieldStrength, R::TransmitterPower, R::AntennaInputPower, R::Gain,
          R::GainOverIsotropic, R::GainOverDipole, R::CableLoss, R::GainReference,
          R::SafetyDistance, R::RadiatedPower, R::SafetyDistance},
         true},
        {"P_10_3",
         "      Ersatzfeldstärke Eg",
         {R::TransmitterPower, R::AntennaInputPower, R::Gain, R::GainOverIsotropic,
          R::GainOverDipole, R::CableLoss, R::GainReference, R::Distance, R::FieldStrength,
          R::RadiatedPower},
         true},
        {"P_10_4",
         "      Max. Senderleistung / DIN VDE 0848",
         {R::Frequency, R::Distance, R::Gain, R::GainOverIsotropic, R::GainOverDipole, R::CableLoss,
          R::GainReference, R::MaxPower, R::RadiatedPower},
         false},
        {"P_10_5",
         "      Max. Senderleist. / Eg frei wählbar",
         {R::FieldStrength, R::Distance, R::Gain, R::GainOverIsotropic, R::GainOverDipole,
          R::CableLoss, R::GainReference, R::MaxPower, R::RadiatedPower},
         false},
    };
    return sections;
}

// Every numeric value of the report, including the dB lines, passes through this one call, so all
// of them use the same FormatWidth arguments.
std::string Real(long double value) { return FormatWidth(value, 6, 2); }

std::string RowLine(Row row, const DinQuantities& q) {
    switch (row) {
        case Row::Frequency:
            return "      Betriebsfrequenz / MHz          : " + Real(q.f);
        case Row::TransmitterPower:
            return "      Ausgangsleistung des Senders / W: " + Real(q.P);
        case Row::AntennaInputPower:
            return "      Leistung am Antenneneingang / W : " + Real(q.PA);
        case Row::Gain:
            return "      Antennengewinn  dB              : " + Real(q.G);
        case Row::GainOverIsotropic:
            return "      Antennengewinn über isotrop     : " + Real(q.Gi);
        case Row::GainOverDipole:
            return "      Antennengewinn über Dipol       : " + Real(q.Gd);
        case Row::CableLoss:
            return "      Kabeldämpfung                   : " + Real(q.L);
        case Row::GainReference:
            // R is an integer index, so it is printed with std::to_string and PadLeft instead of
            // going through Real.
            return "      Isotrop (0) oder Dipol (1)      : " + PadLeft(std::to_string(q.R), 6);
        case Row::SafetyDistance:
            return "      Sicherheitsabstand / m          : " + Real(q.d);
        case Row::FieldStrength:
            return "      Ersatzfeldstärke (V/m):         : " + Real(q.Eg);
        case Row::RadiatedPower:
            return "      Strahlungsleistung (W):         : " + Real(q.PS);
        case Row::FieldAtDistance:
            return "      Feldstärke in Sich.abstand (V/m): " + Real(q.Ed);
        case Row::MagneticFieldAtDistance:
            return "      H Feld in Sich.abstand in A/m...: " + Real(q.H);
        case Row::Distance:
            return "      Abstand von der Sendeantenne /m : " + Real(q.a);
        case Row::MaxPower:
            return "      Max.Sender-Ausgangsleistung /W  : " + Real(q.Pmax);
    }
    // Reached only for a value outside the enumerators, which then gives an empty line.
    return {};
}

// The dB lines take lg as ln / 2.30259 and round it to a stored real before scaling,
// as this report always has; the last digit may differ from an exact logarithm.
long double RadiatedPowerDbw(double ps) {
    // Example: ps = 100 W gives ln 100 = 4.605170; divided by 2.30259 this is about 1.9999957, so
    // the dBW value comes out near 19.99996 rather than exactly 20.
    const double lg = StoreReal(std::log(static_cast<long double>(ps)) / 2.30259L);
    return 10.0L * lg;
}

}  // namespace

std::vector<std::string> DinResultLines(const std::string& key, const DinQuantities& quantities) {
    std::vector<std::string> lines = {" ", kSeparator};
    for (const Section& section : Sections()) {
        if (key != section.key) continue;
        lines.push_back(section.title);
        lines.push_back(kSeparator);
        for (Row row : section.rows) lines.push_back(RowLine(row, quantities));
        // The logarithm has no finite value for zero or negative power, so such cases print no dB
        // lines; kinds 4 and 5 never print them.
        if (section.decibelLines && quantities.PS > 0) {
            const long double dbw = RadiatedPowerDbw(quantities.PS);
            lines.push_back("      Strahlungsleistung (dBW):       : " + Real(dbw));
            // dBm is dBW plus 30 because 1 W is 1000 mW and 10 · lg 1000 = 30.
            lines.push_back("      Strahlungsleistung (dBm):       : " + Real(dbw + 30));
        }
    }
    // The closing separator is added even when no section matched, so an unknown key still gives a
    // framed but empty report.
    lines.push_back(kSeparator);
    return lines;
}

int WriteDinResultText(const std::string& key, const DinQuantities& quantities) {
    return WriteTextFile(kResultFile, DinResultLines(key, quantities));
}

}  // namespace sora
