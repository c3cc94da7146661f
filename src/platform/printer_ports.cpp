/*
 * Maps LPT1 to LPT4 onto the Linux lp devices lp0 to lp3 under deviceDir_. Status opens the device
 * for a moment, asks the driver for its status register and turns that into the status byte. Open
 * hands out a LinuxPrinterDevice that owns the descriptor and writes through WriteWithPatience.
 * Every open is non-blocking, so neither asking nor writing waits on a silent printer longer than
 * the patience given.
 */
#include "platform/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/atomic_file.h"

namespace sora {
namespace {

constexpr int kPortCount = 4;
// How long a busy printer may keep the program waiting without taking a byte.
constexpr std::chrono::seconds kPortPatience{30};

bool IsPort(int port) { return port >= 1 && port <= kPortCount; }

// A failed ioctl, as on a device that is not an lp port, reads as kStatusUnreachable.
std::uint8_t StatusOfOpenDevice(int fd) {
    int lpStatus = 0;
    if (::ioctl(fd, LPGETSTATUS, &lpStatus) != 0) return kStatusUnreachable;
    return StatusFromLpRegister(lpStatus);
}

// Non-blocking, so that a printer that is off line or out of paper answers at once with an
// error instead of holding the program until it comes back.
int OpenDevice(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Owns the descriptor from OpenDevice and closes it when destroyed; copying is deleted, so no copy
// can close it a second time.
class LinuxPrinterDevice final : public PrinterDevice {
  public:
    explicit LinuxPrinterDevice(int fd) : fd_(fd) {}
    ~LinuxPrinterDevice() override { ::close(fd_); }
    LinuxPrinterDevice(const LinuxPrinterDevice&) = delete;
    LinuxPrinterDevice& operator=(const LinuxPrinterDevice&) = delete;

    std::uint8_t Status() override { return StatusOfOpenDevice(fd_); }
    int Write(std::string_view bytes) override {
        return WriteWithPatience(fd_, bytes, kPortPatience);
    }

  private:
    int fd_;
};

}  // namespace

std::uint8_t StatusFromLpRegister(int lpStatus) {
    // A register with the busy, acknowledge, selected and error lines all set gives only the busy
    // and selected bits: a printer that is selected and not busy. A clear error line instead adds
    // the I/O error bit.
    const int unchanged = LP_PBUSY | LP_POUTPA | LP_PSELECD;
    const int activeLow = LP_PACK | LP_PERRORP;
    return static_cast<std::uint8_t>((lpStatus & unchanged) | (~lpStatus & activeLow));
}

std::string PrinterErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "kein Papier im Drucker";
        case EIO:
            return "Drucker off line oder gestört";
        case ETIMEDOUT:
            return "der Drucker nimmt keine Daten an";
        case ENODEV:
        case ENXIO:
            return "Drucker nicht angeschlossen";
        case EBUSY:
            return "der Drucker wird von einem anderen Programm benutzt";
        // Every other errno is described by FileErrorText.
        default:
            return FileErrorText(errorNumber);
    }
}

int WriteWithPatience(int fd, std::string_view bytes, std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    // Patience counts from the last byte accepted, not from the start. A slow printer that keeps
    // taking bytes never times out; one that takes nothing for kPortPatience, 30 seconds, ends the
    // write with ETIMEDOUT.
    auto lastProgress = Clock::now();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            lastProgress = Clock::now();
            continue;
        }
        // An interrupted write is retried at once; a write of 0 bytes falls through and is waited
        // on like EAGAIN.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        if (Clock::now() - lastProgress >= patience) return ETIMEDOUT;
        // A short sleep between tries keeps the wait from spinning the processor.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

LinuxPrinterPorts::LinuxPrinterPorts(std::string deviceDir) : deviceDir_(std::move(deviceDir)) {}

std::string LinuxPrinterPorts::DevicePath(int port) const {
    // Port 1 is deviceDir/lp0, so with the default directory LPT3 is /dev/lp2.
    return deviceDir_ + "/lp" + std::to_string(port - 1);
}

int LinuxPrinterPorts::Count() const {
    // Ports need not be contiguous: with only lp0 and lp2 present the count is 2.
    int count = 0;
    for (int port = 1; port <= kPortCount; ++port) {
        struct stat info {};
        if (::stat(DevicePath(port).c_str(), &info) == 0) ++count;
    }
    return count;
}

std::uint8_t LinuxPrinterPorts::Status(int port) const {
    // The device is opened only for the query and closed again, so a status check does not keep
    // the port.
    if (!IsPort(port)) return kStatusNoSuchPort;
    const int fd = OpenDevice(DevicePath(port));
    if (fd < 0) return kStatusUnreachable;
    const std::uint8_t status = StatusOfOpenDevice(fd);
    ::close(fd);
    return status;
}

std::unique_ptr<PrinterDevice> LinuxPrinterPorts::Open(int port) {
    if (!IsPort(port)) return nullptr;
    const int fd = OpenDevice(DevicePath(port));
    if (fd < 0) return nullptr;
    return std::make_unique<LinuxPrinterDevice>(fd);
}

// There is no range check here; with the default directory, port 2 gives "LPT2 (/dev/lp1)".
std::string LinuxPrinterPorts::Name(int port) const {
    return "LPT" + std::to_string(port) + " (" + DevicePath(port) + ")";
}

}  // namespace sora
