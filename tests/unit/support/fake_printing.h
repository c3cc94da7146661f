#pragma once
// Printer ports and a print service that live in memory: statuses are set by the test and
// change when it likes, and what is printed is kept for it to read.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cups_printer.h"
#include "platform/printer_ports.h"

namespace sora::test {

class FakePorts final : public PrinterPorts {
  public:
    // statuses[i] is the status of port i + 1; the count is their number unless given.
    explicit FakePorts(std::vector<std::uint8_t> statuses, int count = -1)
        : state_(std::make_shared<State>()) {
        state_->statuses = std::move(statuses);
        count_ = count < 0 ? static_cast<int>(state_->statuses.size()) : count;
    }

    int Count() const override { return count_; }
    std::uint8_t Status(int port) const override {
        const auto index = static_cast<std::size_t>(port - 1);
        return index < state_->statuses.size() ? state_->statuses[index] : kStatusUnreachable;
    }
    std::unique_ptr<PrinterDevice> Open(int port) override {
        if (!opensForPrinting) return nullptr;
        return std::make_unique<Device>(state_, port);
    }
    std::string Name(int port) const override { return "LPT" + std::to_string(port) + " (fake)"; }

    void SetStatus(int port, std::uint8_t status) {
        state_->statuses.resize(std::max<std::size_t>(state_->statuses.size(), port));
        state_->statuses[static_cast<std::size_t>(port - 1)] = status;
    }
    // The bytes printed on a port so far.
    std::string Printed(int port) const {
        const auto index = static_cast<std::size_t>(port - 1);
        return index < state_->printed.size() ? state_->printed[index] : std::string();
    }

    bool opensForPrinting = true;
    // errno that every write fails with; 0 for writes that succeed.
    void FailWritesWith(int error) { state_->writeError = error; }

  private:
    struct State {
        std::vector<std::uint8_t> statuses;
        std::vector<std::string> printed;
        int writeError = 0;
    };
    class Device final : public PrinterDevice {
      public:
        Device(std::shared_ptr<State> state, int port) : state_(std::move(state)), port_(port) {}
        std::uint8_t Status() override { return state_->statuses[Index()]; }
        int Write(std::string_view bytes) override {
            if (state_->writeError != 0) return state_->writeError;
            state_->printed.resize(std::max(state_->printed.size(), Index() + 1));
            state_->printed[Index()] += bytes;
            return 0;
        }

      private:
        std::size_t Index() const { return static_cast<std::size_t>(port_ - 1); }
        std::shared_ptr<State> state_;
        int port_;
    };

    std::shared_ptr<State> state_;
    int count_;
};

struct CupsJob {
    std::string destination;
    std::string title;
    std::string text;
};

class FakeCups final : public CupsPrinter {
  public:
    std::string AcceptingDefaultDestination() override { return accepting ? destination : ""; }
    bool Ready(const std::string& name) override { return name == destination && ready; }
    std::string PrintText(const std::string& name, const std::string& title,
                          const std::string& text) override {
        if (!failure.empty()) return failure;
        jobs.push_back({name, title, text});
        return {};
    }

    std::string destination = "office";
    bool accepting = true;
    bool ready = true;
    std::string failure;
    std::vector<CupsJob> jobs;
};

}  // namespace sora::test
