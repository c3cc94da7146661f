#pragma once
// The print service of today's machines (CUPS): its default destination takes the place of
// a parallel printer when none is ready. Behind an interface so that the choice of the
// printer output is tested without a print server.
#include <string>

namespace sora {

class CupsPrinter {
  public:
    virtual ~CupsPrinter() = default;
    // The name of the default destination when there is one and it accepts jobs; empty
    // otherwise (also when no print server answers).
    virtual std::string AcceptingDefaultDestination() = 0;
    // Whether the destination would print now: idle or printing, and accepting jobs.
    virtual bool Ready(const std::string& destination) = 0;
    // Sends text (UTF-8) as one plain-text job with the title. Returns an empty text, or
    // why the job could not be given to the server.
    virtual std::string PrintText(const std::string& destination, const std::string& title,
                                  const std::string& text) = 0;
};

// The print server that libcups finds (CUPS_SERVER, the client configuration, the local
// socket). Every call connects anew with a bounded wait, so a server that has gone away
// costs seconds, not the program.
class LibCupsPrinter final : public CupsPrinter {
  public:
    std::string AcceptingDefaultDestination() override;
    bool Ready(const std::string& destination) override;
    std::string PrintText(const std::string& destination, const std::string& title,
                          const std::string& text) override;
};

}  // namespace sora
