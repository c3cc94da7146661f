// The help file reader and its layout: any bytes parse into topics without a crash; every
// topic lays out at any width with lines no wider than the width (fixed lines aside), style
// runs that cover each line, links inside their lines, and visible text only; and walking
// the cross references with the help window's keys stays within the document.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "ui/model/help_browser.h"
#include "ui/model/help_document.h"
#include "ui/model/help_layout.h"

namespace {

using namespace sora;
using namespace sora::fuzz;
using namespace sora::ui;

void CheckLayout(const HelpLayout& layout, std::size_t width) {
    for (const DisplayLine& line : layout.lines) {
        Check(IsVisibleText(line.text), "a laid-out line is visible text");
        std::size_t end = 0;
        bool fixed = false;
        for (const StyleRun& run : line.runs) {
            Check(run.begin == end && run.end >= run.begin, "style runs cover the line in order");
            end = run.end;
            fixed = fixed || run.style == HelpStyle::Fixed;
        }
        Check(end == line.text.size(), "style runs cover the whole line");
        Check(fixed || line.width <= width, "a wrapped line fits the width");
    }
    for (const LayoutLink& link : layout.links) {
        for (const LinkPart& part : link.parts) {
            Check(part.line < layout.lines.size(), "a link lies on a line of the layout");
            Check(part.column + part.width <= layout.lines[part.line].width,
                  "a link lies within its line");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markdown(reinterpret_cast<const char*>(data), size);
    const HelpDocument document = HelpDocument::Parse(markdown);
    Check(!document.Topics().empty(), "there is always an index");
    Check(document.IndexTopic() < document.Topics().size(), "the index is a topic");

    const std::size_t width = 1 + (size % 97);
    for (const HelpTopic& topic : document.Topics()) CheckLayout(LayoutTopic(topic, width), width);

    HelpBrowser browser(document);
    browser.Resize(width, 1 + size % 23);
    browser.Open(static_cast<std::uint16_t>(size * 31));
    for (int step = 0; step < 8; ++step) {
        browser.SelectNext();
        browser.FollowSelected();
        Check(browser.Topic() < document.Topics().size(), "a followed link shows a topic");
    }
    while (browser.Back()) {
    }
    browser.ShowHelpOnHelp();
    return 0;
}
