/*
 * Talks to the CUPS print server through libcups. Each operation opens its own connection with
 * time limits and looks up a destination by name, or the default one when the name is empty. It
 * checks the destination's advertised options before reporting it usable. Printing sends one
 * plain-text document as a new job and returns an error text, or an empty string on success.
 */
#include "platform/cups_printer.h"

#include <cups/cups.h>

#include <cstring>
#include <memory>

namespace sora {
namespace {

// Bounds for a print server that does not answer: to connect, and for each later wait.
constexpr int kConnectMilliseconds = 5000;
// Applied to every wait after the connection stands, so a silent server ends a call with an error
// instead of blocking it.
constexpr double kReplySeconds = 15.0;

// The deleters let the connection and the destination be released on every return path.
struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

Connection Connect() {
    // Uses the server, port and encryption from the user's CUPS settings, blocking, with a limit
    // on connecting.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectMilliseconds, nullptr);
    // Without a callback the wait ends with an error once the time has passed.
    if (http != nullptr) httpSetTimeout(http, kReplySeconds, nullptr, nullptr);
    return Connection(http);
}

// name empty: the user's default destination (their own choice first, else the server's).
Dest NamedDest(http_t* http, const std::string& name) {
    return Dest(cupsGetNamedDest(http, name.empty() ? nullptr : name.c_str(), nullptr));
}

bool OptionIs(const cups_dest_t& dest, const char* option, const char* value) {
    // A destination that lacks the option counts as not matching.
    const char* actual = cupsGetOption(option, dest.num_options, dest.options);
    return actual != nullptr && std::strcmp(actual, value) == 0;
}

bool Accepting(const cups_dest_t& dest) {
    return OptionIs(dest, "printer-is-accepting-jobs", "true");
}

std::string LastError() {
    const char* text = cupsLastErrorString();
    // An empty or missing error text from libcups is replaced so the user always sees some reason.
    return text != nullptr && *text != '\0' ? text : "unbekannter Fehler";
}

}  // namespace

// Returns the empty string when there is no server, no default destination, or one that refuses
// jobs.
std::string LibCupsPrinter::AcceptingDefaultDestination() {
    const Connection http = Connect();
    // An unreachable server reads as no destination.
    if (!http) return {};
    const Dest dest = NamedDest(http.get(), {});
    if (!dest || !Accepting(*dest)) return {};
    return dest->name;
}

bool LibCupsPrinter::Ready(const std::string& destination) {
    const Connection http = Connect();
    if (!http) return false;
    const Dest dest = NamedDest(http.get(), destination);
    // An unknown or refusing destination is not ready, whatever its state.
    if (!dest || !Accepting(*dest)) return false;
    // IPP printer states: 3 idle, 4 processing, 5 stopped.
    return OptionIs(*dest, "printer-state", "3") || OptionIs(*dest, "printer-state", "4");
}

std::string LibCupsPrinter::PrintText(const std::string& destination, const std::string& title,
                                      const std::string& text) {
    const Connection http = Connect();
    if (!http) return "Druckserver nicht erreichbar";
    const char* name = destination.c_str();
    // A job id of 0 or below means creation failed, and there is no job to cancel yet.
    const int job = cupsCreateJob(http.get(), name, title.c_str(), 0, nullptr);
    if (job <= 0) return LastError();
    if (cupsStartDocument(http.get(), name, job, title.c_str(), CUPS_FORMAT_TEXT, 1) !=
        HTTP_STATUS_CONTINUE) {
        const std::string error = LastError();
        // The error text is taken before cancelling, so the cancel request cannot overwrite it.
        cupsCancelJob2(http.get(), name, job, 0);
        return error;
    }
    const bool sent =
        cupsWriteRequestData(http.get(), text.data(), text.size()) == HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write, ending the open request before the job
    // is cancelled.
    const bool finished = cupsFinishDocument(http.get(), name) == IPP_STATUS_OK;
    if (sent && finished) return {};
    const std::string error = LastError();
    // A job that was created but not fully delivered is cancelled, so the printer receives no
    // partial text.
    cupsCancelJob2(http.get(), name, job, 0);
    return error;
}

}  // namespace sora
