#pragma once
// The records of the two limit dialogs, program-wide for the whole run: twelve input
// lines of at most 15 characters, one per VfgBand in index order. "Neue HSM-Grenzwerte"
// (DialogKind 7) edits the pacemaker limits E_HSM, "Neue PS-Grenzwerte" (DialogKind 8)
// the limits for persons E_PS. Resetting the calculation dialogs leaves them alone.
#include <array>
#include <string>

#include "platform/user_messages.h"
#include "vfg30697/limit_tables.h"

namespace sora {

constexpr int kHsmLimitKind = 7;
constexpr int kPsLimitKind = 8;

struct HsmLimitRecord {
    std::array<std::string, kBandCount> LimitText;
};

struct PsLimitRecord {
    std::array<std::string, kBandCount> LimitText;
};

// At start-up, after LoadLimits: each record receives its column's limit texts, each cut
// to 15 characters. Afterwards only the dialogs change the records.
void FillLimitRecords(const LimitTexts& texts, HsmLimitRecord& hsm, PsLimitRecord& ps);

// "Ändern" in a limit dialog, once its controls are stored in the record: for each band
// the limit text of the dialog's column becomes the record's text without surrounding
// blanks, and the limit its number (0, without a message, when the text is not one). Then
// SaveLimits rewrites "grenzw.txt" (with its own warning or error box). The new limits
// hold in memory whether or not the file could be saved; the record stays as typed.
void ApplyLimitChange(const HsmLimitRecord& record, BandLimits& limits, UserMessages& messages);
void ApplyLimitChange(const PsLimitRecord& record, BandLimits& limits, UserMessages& messages);

}  // namespace sora
