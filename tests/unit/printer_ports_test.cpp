#include "platform/printer_ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/lp.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace sora {
namespace {

using namespace std::chrono_literals;

TEST(PrinterPorts, TheLpStatusRegisterBecomesThePrinterStatusByte) {
    // The register as the port reads it: a printer that is not busy raises LP_PBUSY;
    // acknowledge and error are active low, so their bits are set while nothing happens.
    struct Case {
        const char* what;
        int lpStatus;
        std::uint8_t status;
    };
    const Case cases[] = {
        {"ready", LP_PBUSY | LP_PACK | LP_PSELECD | LP_PERRORP, 0x90},
        {"ready while acknowledging", LP_PBUSY | LP_PSELECD | LP_PERRORP, 0xD0},
        {"busy while acknowledging", LP_PSELECD | LP_PERRORP, 0x50},
        {"out of paper", LP_PBUSY | LP_PACK | LP_POUTPA | LP_PSELECD | LP_PERRORP, 0xB0},
        {"off line", LP_PBUSY | LP_PACK | LP_PERRORP, 0x80},
        {"error", LP_PBUSY | LP_PACK | LP_PSELECD, 0x98},
        {"all lines low", 0, 0x48},
        {"the register's low bits do not count", 0xDF, 0x90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StatusFromLpRegister(c.lpStatus), c.status);
    }
}

TEST(PrinterPorts, CountsTheDevicesThatExistAndReportsUnaskablePortsAsNotReady) {
    test::TempWorkDir dir;
    test::WriteBytes("lp0", "");
    test::WriteBytes("lp2", "");
    LinuxPrinterPorts ports(dir.path().string());
    EXPECT_EQ(ports.Count(), 2);
    // A plain file opens but cannot be asked for a status; lp1 does not exist at all.
    EXPECT_EQ(ports.Status(1), kStatusUnreachable);
    EXPECT_EQ(ports.Status(2), kStatusUnreachable);
    for (int port : {0, 5, 255}) EXPECT_EQ(ports.Status(port), kStatusNoSuchPort) << port;
    EXPECT_EQ(ports.Name(3), "LPT3 (" + dir.path().string() + "/lp2)");

    EXPECT_EQ(ports.Open(2), nullptr);
    auto device = ports.Open(3);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Write("text\r\n"), 0);
    EXPECT_EQ(test::ReadBytes("lp2"), "text\r\n");
}

TEST(PrinterPorts, AWriteWaitsForABusyReceiverButNotForever) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_NONBLOCK), 0);
    const int capacity = ::fcntl(pipeEnds[1], F_GETPIPE_SZ);
    const std::string bytes(static_cast<std::size_t>(capacity) * 2, 'x');

    // The reader takes everything after a while: every byte arrives.
    std::string received;
    std::thread reader([&] {
        std::this_thread::sleep_for(100ms);
        char buffer[4096];
        while (received.size() < bytes.size()) {
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n > 0) {
                received.append(buffer, static_cast<std::size_t>(n));
            } else {
                std::this_thread::sleep_for(1ms);
            }
        }
    });
    EXPECT_EQ(WriteWithPatience(pipeEnds[1], bytes, 5s), 0);
    reader.join();
    EXPECT_EQ(received, bytes);

    // Nobody reads: the write gives up once the patience has passed without progress.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteWithPatience(pipeEnds[1], bytes, 200ms), ETIMEDOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

}  // namespace
}  // namespace sora
