// The help file that ships with the program, against the help contexts of the code.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ui/model/help_document.h"

namespace sora::ui {
namespace {

// Every help context the code defines: the headers declare each one as
// "constexpr HelpCtx hcName = number;".
std::set<unsigned> HelpContextsOfTheCode() {
    const char* const headers[] = {
        "ui/model/help_contexts.h",
        "din0848/ui/din_help_contexts.h",
        "vfg30697/ui/vfg_help_contexts.h",
        "app/help_contexts.h",
    };
    std::set<unsigned> contexts;
    for (const char* header : headers) {
        std::ifstream in(std::string(SORA_DATA_DIR) + "/../src/" + header);
        EXPECT_TRUE(in) << header;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("constexpr HelpCtx hc", 0) != 0) continue;
            const std::size_t equals = line.find('=');
            contexts.insert(unsigned(std::stoul(line.substr(equals + 1), nullptr, 0)));
        }
    }
    return contexts;
}

TEST(ShippedHelp, HasATopicForEveryHelpContextAndNoBrokenReference) {
    const auto document = HelpDocument::Load(std::string(SORA_DATA_DIR) + "/sora.HLP");
    ASSERT_TRUE(document.has_value());
    for (const HelpProblem& problem : document->Problems()) ADD_FAILURE() << ProblemText(problem);

    const std::set<unsigned> contexts = HelpContextsOfTheCode();
    EXPECT_GT(contexts.size(), 70u);  // the headers were read
    for (const unsigned context : contexts) {
        EXPECT_TRUE(document->FindContext(static_cast<std::uint16_t>(context)).has_value())
            << "no topic for help context " << context;
    }
    EXPECT_TRUE(document->HelpOnHelpTopic().has_value());
}

}  // namespace
}  // namespace sora::ui
