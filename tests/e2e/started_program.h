#pragma once
// The starting point of most journeys: the program in a terminal after its about box was
// closed with Enter.
#include <gtest/gtest.h>

#include "tmux_driver.h"

namespace sora::e2e {

class StartedProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        driver_.Start();
        ASSERT_TRUE(driver_.WaitFor(kAboutBoxText));
        driver_.SendKey("Enter");
        ASSERT_TRUE(driver_.WaitUntilGone(kAboutBoxText));
    }

    static constexpr const char* kAboutBoxText = "Hilfe zu jedem Menüpunkt";

    TmuxDriver driver_;
};

}  // namespace sora::e2e
