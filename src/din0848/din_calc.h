#pragma once
// The five DIN VDE 0848 calculations behind "~R~echnen": far-field formulas for the
// safety distance (kinds 1, 2), the expected equivalent field strength (kind 3) and
// the largest transmitter power (kinds 4, 5).
#include <cstdint>

#include "din0848/din_records.h"
#include "platform/user_messages.h"

namespace sora {

// The quantities of the last calculation, read by the result text. One set lives
// for the whole run; every calculation starts from all zero.
struct DinQuantities {
    double f = 0;         // MHz, operating frequency
    double P = 0;         // W, transmitter output power
    double Pmax = 0;      // W, largest transmitter output power (result of kinds 4, 5)
    double PA = 0;        // W, power at the antenna input, after the feed cable
    double G = 0;         // dB, antenna gain as entered
    double L = 0;         // dB, feed cable loss
    double Gi = 0;        // dB, gain over the isotropic radiator
    double Gd = 0;        // dB, gain over the half-wave dipole
    double d = 0;         // m, safety distance (result of kinds 1, 2)
    double a = 0;         // m, distance from the transmitting antenna
    double Eg = 0;        // V/m, limit (kinds 1, 2, 4, 5) or expected field strength (kind 3)
    double Ed = 0;        // V/m, field strength at the safety distance (kind 1)
    double PS = 0;        // W, radiated power
    double H = 0;         // A/m, magnetic field strength at the safety distance (kind 1)
    std::uint16_t R = 0;  // 0 gain over the isotropic radiator, 1 over the dipole
    std::uint16_t T = 0;  // antenna type of kind 3: 0 isotropic, 1 dipole, 2 short monopole
};

// Limit of the equivalent field strength in V/m for a frequency in MHz; each range
// boundary (0.9, 10, 400, 2000 MHz) belongs to the higher range.
double LimitFieldStrength(double f);

// Calculates kind 1 to 5 on a copy of the kind's record and copies it back with the
// inputs trimmed and the two result texts as whole numbers. Shows at most one warning:
// a field that is not a number (the record then stays as it was), "Fehlende Eingabe!"
// for a missing indispensable input (results kept), or "Ungültige Eingabe!" naming an
// input the formulas cannot take (results emptied, only the inputs kept in quantities).
// Returns false after such a warning: the calculation was refused and there is no result
// to report.
bool CalculateDin(int kind, DinRecords& records, DinQuantities& quantities, UserMessages& messages);

}  // namespace sora
