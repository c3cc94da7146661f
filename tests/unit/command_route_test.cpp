#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/commands.h"
#include "ui/model/command_target.h"

namespace sora::ui {
namespace {

// A target that knows some commands, each enabled or not, and notes what it carried out.
class FakeTarget final : public CommandTarget {
  public:
    FakeTarget(std::string name, std::map<Command, bool> known, bool swallowsTheRest = false)
        : name_(std::move(name)), known_(std::move(known)), swallows_(swallowsTheRest) {}

    std::optional<bool> CommandEnabled(Command command) const override {
        if (auto it = known_.find(command); it != known_.end()) return it->second;
        if (swallows_) return false;
        return std::nullopt;
    }
    void HandleCommand(Command) override { ++handled; }

    const std::string& Name() const { return name_; }
    int handled = 0;

  private:
    std::string name_;
    std::map<Command, bool> known_;
    bool swallows_;
};

TEST(CommandRoute, TheFirstTargetThatKnowsACommandOwnsItAndSaysWhetherItIsEnabled) {
    // The application knows the program's commands and the window commands; tiling needs
    // a tileable window.
    FakeTarget app("application", {{cmQuit, true}, {cmTile, false}, {cmResultText, true}});
    FakeTarget tilingApp("application", {{cmQuit, true}, {cmTile, true}, {cmResultText, true}});
    // An editor window takes the editing commands; undo needs something to undo.
    FakeTarget editor("editor", {{cmSave, true}, {cmUndo, false}, {cmCopy, true}});
    // A calculation dialog takes its buttons and swallows every other command.
    FakeTarget dialog("calculation dialog", {{cmCalculate, true}, {cmCancel, true}}, true);
    // A message box ends on its answers and has no use for anything else.
    FakeTarget box("message box", {{cmOK, true}, {cmCancel, true}});

    struct Case {
        const char* views;
        CommandChain chain;
        Command command;
        const char* owner;  // "" for none
        bool enabled;
    };
    const Case cases[] = {
        {"desktop only", {&app}, cmQuit, "application", true},
        {"desktop only", {&app}, cmSave, "", false},
        {"desktop only", {&app}, cmTile, "application", false},
        {"editor in front", {&editor, &tilingApp}, cmSave, "editor", true},
        {"editor in front", {&editor, &tilingApp}, cmUndo, "editor", false},
        {"editor in front", {&editor, &tilingApp}, cmTile, "application", true},
        {"editor in front", {&editor, &tilingApp}, cmResultText, "application", true},
        {"calculation dialog", {&dialog}, cmCalculate, "calculation dialog", true},
        {"calculation dialog", {&dialog}, cmQuit, "calculation dialog", false},
        {"calculation dialog", {&dialog}, cmSave, "calculation dialog", false},
        {"message box", {&box}, cmOK, "message box", true},
        {"message box", {&box}, cmPrintFile, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.views) + ", command " + std::to_string(c.command));
        const auto* owner = dynamic_cast<const FakeTarget*>(CommandOwner(c.chain, c.command));
        EXPECT_EQ(owner ? owner->Name() : "", c.owner);
        EXPECT_EQ(IsCommandEnabled(c.chain, c.command), c.enabled);
    }
}

TEST(CommandRoute, OnlyAnEnabledCommandIsCarriedOutAndOnlyByItsOwner) {
    FakeTarget app("application", {{cmCopy, true}, {cmQuit, true}});
    FakeTarget editor("editor", {{cmCopy, false}});
    const CommandChain chain = {&editor, &app};

    EXPECT_FALSE(DispatchCommand(chain, cmCopy));  // the editor owns it, greyed: nobody acts
    EXPECT_TRUE(DispatchCommand(chain, cmQuit));
    EXPECT_FALSE(DispatchCommand(chain, cmSave));
    EXPECT_EQ(editor.handled, 0);
    EXPECT_EQ(app.handled, 1);
}

}  // namespace
}  // namespace sora::ui
