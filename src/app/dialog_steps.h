#pragma once
// What "~R~echnen" and "Re~s~et" of a calculation dialog do, by its kind's row. The
// dialog supplies its data transfer; the row supplies the calculation and the files.
#include <functional>
#include <string>

#include "app/calc_data.h"
#include "platform/clock.h"
#include "platform/user_messages.h"

namespace sora {

struct DialogKindRow;

// The dialog's data transfer between its controls and its record.
struct DialogTransfer {
    std::function<void()> getData;  // controls -> record
    std::function<void()> setData;  // record -> controls
};

// cmCalculate: get data, calculate, set data, rewrite the kind's files (title: the
// dialog's title). A refused calculation leaves the files alone, so they keep the last
// report that matches its inputs. Without a row, the "Ungültiger Dialog!!!" box.
void CalculateByKind(const DialogKindRow* row, const std::string& title, CalcData& data,
                     const DialogTransfer& transfer, UserMessages& messages, const Clock& clock);

// cmReset: the reset message, then for a kind that can reset the example values, empty
// results and set data.
void ResetByKind(const DialogKindRow* row, CalcData& data, const DialogTransfer& transfer,
                 UserMessages& messages);

// A file that cannot be written must not pass unnoticed; the program goes on. Nothing
// happens for errorNumber 0.
void ReportWriteFailure(int errorNumber, const std::string& fileName, UserMessages& messages);

}  // namespace sora
