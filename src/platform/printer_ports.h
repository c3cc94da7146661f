#pragma once
// The parallel printer ports LPT1 to LPT4. Their state is told as the PC's printer status
// byte, whatever the machine reports underneath, so that the choice of a printer reads the
// same everywhere and tests can set up any set of ports.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sora {

// Bits of the printer status byte.
inline constexpr std::uint8_t kStatusNotBusy = 0x80;
inline constexpr std::uint8_t kStatusAcknowledge = 0x40;
inline constexpr std::uint8_t kStatusOutOfPaper = 0x20;
inline constexpr std::uint8_t kStatusSelected = 0x10;
inline constexpr std::uint8_t kStatusIoError = 0x08;
inline constexpr std::uint8_t kStatusTimeOut = 0x01;

// The status of a port number outside 1 to 4; never one of the ready values.
inline constexpr std::uint8_t kStatusNoSuchPort = 2;
// A port whose device cannot be opened or asked.
inline constexpr std::uint8_t kStatusUnreachable = kStatusIoError | kStatusTimeOut;

// One port opened for printing; it stays open as long as the object lives.
class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;
    // The status byte now.
    virtual std::uint8_t Status() = 0;
    // Writes all bytes. Returns 0, or the errno of the failure.
    virtual int Write(std::string_view bytes) = 0;
};

class PrinterPorts {
  public:
    virtual ~PrinterPorts() = default;
    // How many of the four ports exist (0 to 4), wherever they stand.
    virtual int Count() const = 0;
    // The status byte of port 1 to 4; kStatusNoSuchPort for any other number.
    virtual std::uint8_t Status(int port) const = 0;
    // Opens port 1 to 4 for printing; nullptr when it cannot be opened.
    virtual std::unique_ptr<PrinterDevice> Open(int port) = 0;
    // How the user knows the port, e.g. "LPT1 (/dev/lp0)".
    virtual std::string Name(int port) const = 0;
};

// The status byte for the status register that the Linux lp driver reports (ioctl
// LPGETSTATUS). The register holds the lines as the port reads them: "busy" arrives
// inverted, so its bit already means "not busy", as in the status byte; "acknowledge" and
// "error" are active low and are inverted here; "out of paper" and "selected" pass
// unchanged. The lp driver has no time-out, so bit 0 stays clear.
std::uint8_t StatusFromLpRegister(int lpStatus);

// A German text for an errno of printing on a port. The lp driver tells "out of paper" as
// ENOSPC and "off line" as EIO.
std::string PrinterErrorText(int errorNumber);

// Writes all bytes to a descriptor opened with O_NONBLOCK. While the other side is busy
// (EAGAIN) it waits and tries again, until patience passes without a byte accepted; then
// it gives up with ETIMEDOUT. Returns 0 or an errno.
int WriteWithPatience(int fd, std::string_view bytes, std::chrono::milliseconds patience);

// The ports of a Linux machine: LPTn is the lp driver's device deviceDir/lp(n-1).
class LinuxPrinterPorts final : public PrinterPorts {
  public:
    explicit LinuxPrinterPorts(std::string deviceDir = "/dev");
    int Count() const override;
    std::uint8_t Status(int port) const override;
    std::unique_ptr<PrinterDevice> Open(int port) override;
    std::string Name(int port) const override;

  private:
    std::string DevicePath(int port) const;

    std::string deviceDir_;
};

}  // namespace sora
