#pragma once
// The inputs, table values, intermediate values and results of the last Vfg. 306/97
// calculation of either kind, as the result text and the data sheet read them.
#include <cstdint>
#include <string>

namespace sora {

// Members a calculation does not reach keep the values of the calculation before;
// every calculation sets EIRP, FieldE and FieldH to 0 first.
struct VfgQuantities {
    std::string FrequencyText;  // of the chosen band, at most 17 characters
    std::string ModeName;
    std::string ModeShortName;
    std::string CableName;
    std::string EmissionName;

    double TransmitterPower = 0;      // W; input of the distance, result of the power calculation
    double ExtraLoss = 0;             // dB, plugs and further devices
    double CableLength = 0;           // m
    double AntennaGain = 0;           // dBi (a gain entered in dBd is converted)
    std::uint16_t GainReference = 0;  // the unit the gain was entered in: 0 dBi, 1 dBd

    double BandLimitPS = 0;       // V/m, E_PS of the band
    double BandLimitHSM = 0;      // V/m, E_HSM of the band; 0 = no pacemaker limit
    double AppliedLimit = 0;      // V/m, the one of the two the protection kind chose
    double CableLossPer100m = 0;  // dB per 100 m
    double Cmode = 0;
    double C3min = 0;

    double CableLoss = 0;     // dB
    double TotalLoss = 0;     // dB, cable and extra loss
    double LossFactor = 0;    // the total loss as a power ratio
    double MeanPower = 0;     // W, weighted by Cmode and C3min
    double AntennaPower = 0;  // W, the weighted power that reaches the antenna
    double EIRP = 0;          // W
    double Distance = 0;      // m; result of the distance, input of the power calculation
    double FieldE = 0;        // V/m at Distance
    double FieldH = 0;        // A/m at Distance
};

}  // namespace sora
