#pragma once
// Limits for the Vfg. 306/97 tests, independent of the shipped limits file: 27.5 V/m
// for persons on 20 m, a pacemaker limit of 7.3 V/m there, none from 2 m up.
#include "vfg30697/limit_tables.h"

namespace sora::test {

inline BandLimits VfgTestLimits() {
    BandLimits limits;
    limits.tables.E_PS = {87, 87, 87, 64, 27.5, 27.5, 27.5, 27.5, 27.5, 27.5, 30, 41};
    limits.tables.E_HSM = {20, 14, 10, 8.8, 7.3, 7.3, 7.3, 7.3, 7.3, 0, 0, 0};
    limits.FrequencyText = {"1.810 - 2.000",     "3.500 - 3.800",     "7.000 - 7.200",
                            "10.100 - 10.150",   "14.000 - 14.350",   "18.068 - 18.168",
                            "21.000 - 21.450",   "24.890 - 24.990",   "28.000 - 29.700",
                            "144.000 - 146.000", "430.000 - 440.000", "1240 - 1300"};
    return limits;
}

}  // namespace sora::test
