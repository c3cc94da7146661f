#include "report/printer_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/cp437.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

// Status bytes that FindReadyPrinter takes as a printer that is switched on.
bool AcceptedAtStart(std::uint8_t status) {
    return status == kStatusReady || status == 0xD0 || status == 0x50;
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Appends, never truncates: a file of the same name may be left from an earlier run on the
// same day of another month at the same second, and what was printed into it stays.
int OpenForAppending(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
}

int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

std::string Cp437Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += Utf8ToCp437(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

std::string PrnFileNameFor(const DateTime& now) {
    return TwoDigits(now.day) + TwoDigits(now.hour) + TwoDigits(now.minute) +
           TwoDigits(now.second) + ".PRN";
}

PrinterOutput::PrinterOutput(PrinterPorts& ports, const Clock& clock, std::string programDirectory,
                             CupsPrinter* cups)
    : ports_(ports), clock_(clock), programDirectory_(std::move(programDirectory)), cups_(cups) {}

PrinterOutput::~PrinterOutput() { DeleteEmptyPrnFile(); }

int PrinterOutput::CountPrinterPorts() const { return ports_.Count(); }

std::uint8_t PrinterOutput::PrinterStatus(int port) const {
    if (port < 1 || port > 4) return kStatusNoSuchPort;
    return ports_.Status(port);
}

int PrinterOutput::FindReadyPrinter() const {
    int result = kNoPrinterPort;
    for (int port = CountPrinterPorts(); port >= 1; --port) {
        if (AcceptedAtStart(PrinterStatus(port))) result = port;
    }
    return result;
}

bool PrinterOutput::PrinterReady() const {
    switch (channel_) {
        case OutputChannel::Port:
            return device_->Status() == kStatusReady;
        case OutputChannel::Cups:
            return cups_->Ready(cupsDestination_);
        case OutputChannel::PrnFile:
        case OutputChannel::None:
            return false;
    }
    return false;
}

void PrinterOutput::InitPrinterOutput() {
    if (initialised_) return;
    initialised_ = true;
    printerPort_ = FindReadyPrinter();
    if (printerPort_ != kNoPrinterPort) {
        // The status was asked through a device of its own, which is closed again; a port
        // that answers but cannot be opened for printing counts as not ready.
        device_ = ports_.Open(printerPort_);
        if (device_) {
            channel_ = OutputChannel::Port;
            return;
        }
        printerPort_ = kNoPrinterPort;
    }
    if (cups_ != nullptr) {
        cupsDestination_ = cups_->AcceptingDefaultDestination();
        if (!cupsDestination_.empty()) {
            channel_ = OutputChannel::Cups;
            return;
        }
    }
    OpenPrnFile();
}

void PrinterOutput::OpenPrnFile() {
    const std::string name = PrnFileNameFor(clock_.Now());
    // The full name is kept, so that the end of the program finds the file wherever the
    // current directory is by then.
    const auto fullName = [&name](const fs::path& directory) {
        std::error_code error;
        const fs::path absolute = fs::absolute(directory / name, error);
        return error ? name : absolute.string();
    };
    // An installed program usually lives in a directory the user cannot write.
    if (!programDirectory_.empty()) {
        prnFileName_ = fullName(programDirectory_);
        prnFd_ = OpenForAppending(prnFileName_);
    }
    if (prnFd_ < 0) {
        prnFileName_ = fullName({});
        prnFd_ = OpenForAppending(prnFileName_);
    }
    if (prnFd_ < 0) {
        prnFileError_ = errno != 0 ? errno : EIO;
        return;
    }
    channel_ = OutputChannel::PrnFile;
}

void PrinterOutput::DeleteEmptyPrnFile() noexcept {
    if (channel_ != OutputChannel::PrnFile || prnFd_ < 0) return;
    if (closed_.exchange(true)) return;
    struct stat opened {};
    struct stat named {};
    // Only our own file goes, and only while it is empty: a file that was renamed or
    // replaced under its name in the meantime is left alone.
    const bool empty = ::fstat(prnFd_, &opened) == 0 && opened.st_size == 0 &&
                       ::stat(prnFileName_.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                       named.st_ino == opened.st_ino && named.st_size == 0;
    ::close(prnFd_);
    if (empty) ::unlink(prnFileName_.c_str());
}

std::string PrinterOutput::Name() const {
    switch (channel_) {
        case OutputChannel::Port:
            return ports_.Name(printerPort_);
        case OutputChannel::Cups:
            return "Drucker " + cupsDestination_ + " (CUPS)";
        case OutputChannel::PrnFile:
        case OutputChannel::None:
            return prnFileName_;
    }
    return {};
}

std::string PrinterOutput::Print(const std::string& title, const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    switch (channel_) {
        case OutputChannel::Port: {
            const int error = device_->Write(Cp437Lines(lines));
            return error == 0 ? std::string() : PrinterErrorText(error);
        }
        case OutputChannel::Cups: {
            std::string text;
            for (const auto& line : lines) text += line + "\n";
            return cups_->PrintText(cupsDestination_, title, text);
        }
        case OutputChannel::PrnFile: {
            if (closed_) return "die Druckdatei ist schon geschlossen";
            int error = WriteAll(prnFd_, Cp437Lines(lines));
            // On disk before the user is told it is done. A file system that cannot sync
            // (EINVAL) has the bytes all the same.
            if (error == 0 && ::fdatasync(prnFd_) != 0 && errno != EINVAL) error = errno;
            return error == 0 ? std::string() : FileErrorText(error);
        }
        case OutputChannel::None:
            break;
    }
    return "keine Druckausgabe";
}

}  // namespace sora
