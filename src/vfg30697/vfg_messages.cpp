/*
 * Defines the texts of the message boxes of the Vfg. 306/97 calculations. Each text is a vector of
 * lines that the box shows in order, and each one ends with an empty string for the box's blank
 * last line. A calculation passes one of them to the message display together with a kind:
 * information, warning or error.
 */
#include "vfg30697/vfg_messages.h"

namespace sora {

const std::vector<std::string> kVfgNoHsmLimitLines = {"Berechnung für HSM-Träger",
                                                      "entfällt, da ab 50 MHz keine",
                                                      "HSM-Grenzwerte definiert sind!", ""};

const std::vector<std::string> kVfgHsmModeLines = {
    "Bei Berechnung für HSM-Träger", "können Betriebsarten nicht", "berücksichtigt werden!",
    "Wählen Sie >Abstimmen<", ""};

const std::vector<std::string> kVfgHsmIntervalLines = {
    "Bei Berechnung für HSM-Träger", "kann kein 6-min-Intervall", "berücksichtigt werden!", ""};

// The empty middle entry sets a blank line between the two halves. The 10 W in the text repeats
// EirpThreshold, so a change to that constant needs this text changed too.
const std::vector<std::string> kVfgEirpBelowThresholdLines = {"Berechnung entfällt für", "",
                                                              "EIRP < 10 W", ""};

const std::vector<std::string> kVfgNegativePowerLines = {
    "Ungültige Eingabe!", "Leistung (W):", "Die Leistung darf nicht negativ sein!", ""};

const std::vector<std::string> kVfgNoPersonsLimitLines = {
    "Die Grenzwertdatei enthält", "keinen Personenschutz-Grenzwert", "für dieses Band!", ""};

const std::vector<std::string> kVfgOutOfRangeLines = {
    "Berechnung nicht möglich!", "Ein Wert liegt außerhalb", "des Zahlenbereichs!", ""};

}  // namespace sora
