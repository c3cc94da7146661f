/*
 * Keeps one program-wide stream error routine in a function-local static, swaps it on request, and
 * calls it for every status other than Ok. Also maps each status to its German message text.
 */
#include "ui/model/stream_status.h"

#include <utility>

namespace sora::ui {
namespace {

StreamErrorRoutine& InstalledRoutine() {
    // A function-local static is constructed on first use, so even the earliest call finds a
    // valid, empty routine.
    static StreamErrorRoutine routine;
    return routine;
}

}  // namespace

StreamErrorRoutine SetStreamErrorRoutine(StreamErrorRoutine routine) {
    // std::exchange stores the new routine and returns the previous one, so a caller can put it
    // back later.
    return std::exchange(InstalledRoutine(), std::move(routine));
}

void NotifyStreamError(StreamStatus status) {
    if (status == StreamStatus::Ok) return;
    // Copy first: the routine may install another one while it runs.
    const StreamErrorRoutine routine = InstalledRoutine();
    if (routine) routine(status);
}

std::string StreamErrorText(StreamStatus status) {
    switch (status) {
        case StreamStatus::Ok:
            return {};
        case StreamStatus::AccessError:
            return "Stream-Zugriffsfehler";
        case StreamStatus::InitError:
            return "Stream kann nicht initialisiert werden";
        case StreamStatus::ReadError:
            return "Versuch, über das Streamende hinaus zu lesen";
        case StreamStatus::WriteError:
            return "Stream kann nicht erweitert werden";
        case StreamStatus::GetError:
            return "Versuch, unregistriertes Objekt zu lesen";
        case StreamStatus::PutError:
            return "Versuch, unregistriertes Objekt zu schreiben";
    }
    // Reached only for a value outside the named enumerators, which yields empty text.
    return {};
}

std::vector<std::string> StreamErrorLines(StreamStatus status) {
    return {"Stream-Fehler", "", StreamErrorText(status)};
}

}  // namespace sora::ui
