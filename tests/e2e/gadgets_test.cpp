// The desktop gadgets open from the system menu as windows beside each other and close.
#include <gtest/gtest.h>

#include "started_program.h"

namespace sora::e2e {
namespace {

class Gadgets : public StartedProgram {};

TEST_F(Gadgets, OpenFromTheSystemMenuAndCloseWithAltF3) {
    struct Gadget {
        const char* hotLetter;
        const char* shows;  // its window title
    };
    const Gadget gadgets[] = {{"l", "Kalender"}, {"a", "Zeichentabelle"}, {"t", "Taschenrechner"}};
    for (const Gadget& gadget : gadgets) {
        SCOPED_TRACE(gadget.shows);
        driver_.SendKeys({"F10", "Enter", gadget.hotLetter});
        ASSERT_TRUE(driver_.WaitFor(gadget.shows)) << driver_.Screen();
    }
    // The calculator in front takes its keys: 7 * 6 = 42.
    driver_.SendKeys({"7", "*", "6", "Enter"});
    EXPECT_TRUE(driver_.WaitFor("42")) << driver_.Screen();

    // Alt+F3 closes the front window; the one behind it comes to the front.
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(gadgets[i].shows);
        driver_.SendKey("M-F3");
        EXPECT_TRUE(driver_.WaitUntilGone(gadgets[i].shows)) << driver_.Screen();
    }
}

}  // namespace
}  // namespace sora::e2e
