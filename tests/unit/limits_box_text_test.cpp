/*
 * Checks LimitsBoxRows, which formats one row per band with its label and the persons and
 * pacemaker limits right-aligned with two decimals. It rounds 0.004 to 0.00 and 12345.678 to
 * 12345.68. From the 2-m band up, the pacemaker column shows "-" whatever its value.
 */
#include "vfg30697/limits_box_text.h"

#include <gtest/gtest.h>

namespace sora {
namespace {

TEST(LimitsBoxRows, ShowBothLimitsWithTwoDecimalsAndNoPacemakerLimitFrom2mUp) {
    struct Case {
        int band;
        const char* label;
        double ps;
        double hsm;
        const char* row;
    };
    static const Case cases[] = {
        {Band160m, "160 m  ", 145.5, 0, "         160 m       145.50          0.00"},
        {Band20m, " 20 m  ", 27.5, 6.56, "          20 m        27.50          6.56"},
        {Band10m, " 10 m  ", 0, 0.004, "          10 m         0.00          0.00"},
        {Band2m, "  2 m  ", 27.5, 12, "           2 m        27.50          -   "},
        {Band23cm, " 23 cm ", 12345.678, 0, "          23 cm     12345.68          -   "},
    };
    BandLimits limits;
    for (const Case& c : cases) {
        limits.BandLabel[c.band] = c.label;
        limits.tables.E_PS[c.band] = c.ps;
        limits.tables.E_HSM[c.band] = c.hsm;
    }
    // The rows are indexed by band.
    const auto rows = LimitsBoxRows(limits);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(rows[c.band], c.row);
    }
}

}  // namespace
}  // namespace sora
