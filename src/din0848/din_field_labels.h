#pragma once
// The labels of the DIN VDE 0848 fields as the dialogs show them, without the blanks
// that pad them to the width of the label column. A message about a field names it by
// these words so the user finds it in the dialog.

namespace sora {

inline constexpr const char* kFrequencyLabel = "Betriebsfrequenz / MHz";
inline constexpr const char* kFieldStrengthLabel = "Ersatzfeldstärke / V/m";
inline constexpr const char* kTransmitterPowerLabel = "Ausgangsleistung des Senders / W";
inline constexpr const char* kAntennaGainLabel = "Gewinn der Antenne / dB";
inline constexpr const char* kCableLossLabel = "Dämpfung im Speisekabel / dB";
inline constexpr const char* kDistanceLabel = "Abstand von der Sendeantenne / m";
inline constexpr const char* kGainReferenceLabel = "Gewinn der Antenne";
inline constexpr const char* kRadiatedPowerLabel = "Strahlungsleistung / W";
inline constexpr const char* kSafetyDistanceLabel = "erforderl.Sicherheitsabstand / m";
inline constexpr const char* kMaxPowerLabel = "maximale Sendeleistung / W";
inline constexpr const char* kAntennaTypeLabel = "Typ der Sendeantenne";
inline constexpr const char* kExpectedFieldLabel = "erwartete Ersatzfeldstärke / V/m";

}  // namespace sora
