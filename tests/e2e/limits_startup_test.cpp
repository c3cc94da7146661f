// Start-up with a limits file that holds a value the program cannot read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tmux_driver.h"

namespace sora::e2e {
namespace {

std::string ShippedLimitsFile() {
    std::ifstream in(std::string(SORA_DATA_DIR) + "/grenzw.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(LimitsAtStartUp, AnUnreadablePacemakerValueIsReportedOnceAndTheProgramRuns) {
    std::string limits = ShippedLimitsFile();
    const std::size_t at = limits.find("10.43");
    ASSERT_NE(at, std::string::npos);
    limits.replace(at, 5, "10,43");

    DriverOptions options;
    options.files["grenzw.txt"] = limits;
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Hilfe zu jedem Menüpunkt")) << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitFor("Alt+X Ende"));
    driver.SendKey("M-x");
    ASSERT_EQ(driver.WaitForExit(), 0);
    // The line was written before the screen was taken over; it is there again after.
    const std::string screen = driver.Screen();
    EXPECT_EQ(Count(screen, "Fehler: >"), 1u) << screen;
    EXPECT_NE(screen.find("Fehler: >10,43< Code2:  3\n"), std::string::npos) << screen;
}

}  // namespace
}  // namespace sora::e2e
