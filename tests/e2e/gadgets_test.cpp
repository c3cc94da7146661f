// The desktop gadgets open from the system menu as windows beside each other and close.
#include <gtest/gtest.h>

#include "tmux_driver.h"

namespace sora::e2e {
namespace {

TEST(Gadgets, OpenFromTheSystemMenuAndCloseWithAltF3) {
    TmuxDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Hilfe zu jedem Menüpunkt"));
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("Hilfe zu jedem Menüpunkt"));

    struct Gadget {
        const char* hotLetter;
        const char* shows;  // its window title
    };
    const Gadget gadgets[] = {{"l", "Kalender"}, {"a", "Zeichentabelle"}, {"t", "Taschenrechner"}};
    for (const Gadget& gadget : gadgets) {
        SCOPED_TRACE(gadget.shows);
        driver.SendKeys({"F10", "Enter", gadget.hotLetter});
        ASSERT_TRUE(driver.WaitFor(gadget.shows)) << driver.Screen();
    }
    // The calculator in front takes its keys: 7 * 6 = 42.
    driver.SendKeys({"7", "*", "6", "Enter"});
    EXPECT_TRUE(driver.WaitFor("42")) << driver.Screen();

    // Alt+F3 closes the front window; the one behind it comes to the front.
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(gadgets[i].shows);
        driver.SendKey("M-F3");
        EXPECT_TRUE(driver.WaitUntilGone(gadgets[i].shows)) << driver.Screen();
    }
}

}  // namespace
}  // namespace sora::e2e
