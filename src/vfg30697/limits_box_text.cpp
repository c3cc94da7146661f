/*
 * Builds the limits box rows from the bands' labels and the E_PS and E_HSM tables, one
 * fixed-layout row per band.
 */
#include "vfg30697/limits_box_text.h"

#include "numeric/format.h"
#include "vfg30697/vfg_tables.h"

namespace sora {
namespace {

constexpr int kValueWidth = 7;
constexpr int kDecimals = 2;
constexpr char kNoHsmLimit[] = "   -   ";

}  // namespace

std::array<std::string, kBandCount> LimitsBoxRows(const BandLimits& limits) {
    std::array<std::string, kBandCount> rows;
    for (int band = 0; band < kBandCount; ++band) {
        // Bands with no pacemaker limit show a dash padded to the 7 columns of a value.
        const std::string hsm = BandHasHsmLimit(band)
                                    ? FormatWidth(limits.tables.E_HSM[band], kValueWidth, kDecimals)
                                    : kNoHsmLimit;
        // Made of 9 blanks, the label, 4 blanks, E_PS, 7 blanks, then E_HSM. With a 7-character
        // label and values of 7 columns, the row is 41 characters long. An E_PS of 27.5 appears as
        // "  27.50".
        rows[band] = std::string(9, ' ') + limits.BandLabel[band] + std::string(4, ' ') +
                     FormatWidth(limits.tables.E_PS[band], kValueWidth, kDecimals) +
                     std::string(7, ' ') + hsm;
    }
    return rows;
}

}  // namespace sora
