#pragma once
// The status of a stream (the resource file, the help file) and the program-wide stream
// error routine. A stream tells the routine once, when it enters one of the error states;
// it then stays in that state and reads nothing more.
#include <functional>
#include <string>
#include <vector>

namespace sora::ui {

enum class StreamStatus : int {
    Ok = 0,
    AccessError = -1,  // the stream cannot be read, or what it holds is damaged
    InitError = -2,    // the stream cannot be opened
    ReadError = -3,    // read beyond the end of the stream (or of a stored object)
    WriteError = -4,   // the stream cannot be expanded
    GetError = -5,     // read of an object of an unregistered type
    PutError = -6,     // write of an object of an unregistered type
};

using StreamErrorRoutine = std::function<void(StreamStatus)>;

// Installs the routine streams call on an error; returns the one installed before.
StreamErrorRoutine SetStreamErrorRoutine(StreamErrorRoutine routine);

// Called by a stream when it enters an error state; does nothing without a routine.
void NotifyStreamError(StreamStatus status);

// The German text of an error status; empty for Ok.
std::string StreamErrorText(StreamStatus status);

// The lines of the message that reports a stream error: "Stream-Fehler", an empty line
// and the error text.
std::vector<std::string> StreamErrorLines(StreamStatus status);

}  // namespace sora::ui
