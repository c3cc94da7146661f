/*
 * Tests ParseCommandLine, which turns the argument list into one action, and for a bad list into
 * the German error text shown to the user.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace sora {
namespace {

TEST(ParseCommandLine, TakesAtMostOneKnownOptionAndNothingElse) {
    using A = CommandLineAction;
    struct Case {
        std::vector<std::string> arguments;
        CommandLineAction action;
        std::string error;
    };
    // Options must match exactly, so "-h" and "--help=x" are unknown. A second option is refused
    // even if it repeats the first. With "--init --bunt" the unknown option is reported rather
    // than the count. The escape byte comes back in the error as the caret text ^[.
    const Case cases[] = {
        {{}, A::Run, ""},
        {{"--help"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"--init"}, A::Init, ""},
        {{"-h"}, A::Bad, "unbekannte Option „-h“"},
        {{"--help=x"}, A::Bad, "unbekannte Option „--help=x“"},
        {{"grenzw.txt"}, A::Bad, "unerwartetes Argument „grenzw.txt“"},
        {{""}, A::Bad, "unerwartetes Argument „“"},
        {{"--init", "--bunt"}, A::Bad, "unbekannte Option „--bunt“"},
        {{"--init", "--init"}, A::Bad, "nur eine Option auf einmal"},
        // What the terminal would act on shows as text.
        {{"-\x1b[2J"}, A::Bad, "unbekannte Option „-^[[2J“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace sora
