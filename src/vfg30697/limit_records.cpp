/*
 * Copies limit texts between the program's limits and the two dialog records. At start-up
 * FillLimitRecords fills the records from the loaded texts. On a change, TakeLimits writes a
 * record's trimmed texts and their numbers into one column of the limits, then hands everything to
 * SaveLimits.
 */
#include "vfg30697/limit_records.h"

#include "numeric/number_field.h"
#include "numeric/trim.h"
#include "platform/utf8.h"
#include "vfg30697/limits_file.h"

namespace sora {
namespace {

constexpr std::size_t kRecordTextLength = 15;

using Texts = std::array<std::string, kBandCount>;
using Values = std::array<double, kBandCount>;

void FillRecordTexts(const Texts& from, Texts& to) {
    for (int band = 0; band < kBandCount; ++band) {
        // Longer texts are cut to the dialog's 15-character input lines.
        to[band] = Utf8Left(from[band], kRecordTextLength);
    }
}

void TakeLimits(const Texts& record, Texts& texts, Values& values, BandLimits& limits,
                UserMessages& messages) {
    for (int band = 0; band < kBandCount; ++band) {
        texts[band] = record[band];
        TrimBlanks(texts[band]);
        // A text that is no number gives 0, and no message is shown here.
        values[band] = ScanNumber(texts[band]).value;
    }
    // When the old file can be opened and read, SaveLimits writes it from limits.texts. It also
    // converts each text's first 7 characters into limits.tables again.
    SaveLimits(limits, messages);
}

}  // namespace

void FillLimitRecords(const LimitTexts& texts, HsmLimitRecord& hsm, PsLimitRecord& ps) {
    FillRecordTexts(texts.HsmLimitText, hsm.LimitText);
    FillRecordTexts(texts.PsLimitText, ps.LimitText);
}

void ApplyLimitChange(const HsmLimitRecord& record, BandLimits& limits, UserMessages& messages) {
    // The HSM record feeds only the HSM texts and E_HSM; the PS column stays as it was.
    TakeLimits(record.LimitText, limits.texts.HsmLimitText, limits.tables.E_HSM, limits, messages);
}

void ApplyLimitChange(const PsLimitRecord& record, BandLimits& limits, UserMessages& messages) {
    TakeLimits(record.LimitText, limits.texts.PsLimitText, limits.tables.E_PS, limits, messages);
}

}  // namespace sora
