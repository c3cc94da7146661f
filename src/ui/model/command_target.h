#pragma once
// How a command finds its handler, as on the classic desktop. A command from a menu, a
// shortcut key, the status line or a button travels along a chain of targets, innermost
// first: the focused control, the windows that hold it, then the application; while a
// modal view runs, the chain ends at that view. The first target that knows the command
// owns it: it says whether the command can act now, and it carries it out. A command
// nobody knows is disabled. Menus and the status line grey out what is disabled.
#include <optional>
#include <vector>

#include "ui/model/commands.h"

namespace sora::ui {

class CommandTarget {
  public:
    virtual ~CommandTarget() = default;

    // Whether the command can act now; nullopt when it is none of this target's business,
    // so that it travels on. A modal view that swallows other commands answers false.
    virtual std::optional<bool> CommandEnabled(Command command) const = 0;

    // Carries out a command this target called enabled.
    virtual void HandleCommand(Command command) = 0;
};

using CommandChain = std::vector<CommandTarget*>;

// The first target of the chain that knows the command; nullptr when none does.
CommandTarget* CommandOwner(const CommandChain& chain, Command command);

// Whether the command's owner can carry it out now.
bool IsCommandEnabled(const CommandChain& chain, Command command);

// Hands the command to its owner when it is enabled; false when nobody took it.
bool DispatchCommand(const CommandChain& chain, Command command);

}  // namespace sora::ui
