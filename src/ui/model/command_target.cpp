/*
 * Looks a command up along a chain of targets: the first that gives an answer owns it, and the
 * other two functions ask or dispatch through that owner only.
 */
#include "ui/model/command_target.h"

namespace sora::ui {

CommandTarget* CommandOwner(const CommandChain& chain, Command command) {
    for (CommandTarget* target : chain) {
        // A disabled owner still ends the search, so the command never reaches later targets.
        if (target != nullptr && target->CommandEnabled(command).has_value()) return target;
    }
    return nullptr;
}

bool IsCommandEnabled(const CommandChain& chain, Command command) {
    const CommandTarget* owner = CommandOwner(chain, command);
    return owner != nullptr && *owner->CommandEnabled(command);
}

bool DispatchCommand(const CommandChain& chain, Command command) {
    CommandTarget* owner = CommandOwner(chain, command);
    if (owner == nullptr || !*owner->CommandEnabled(command)) return false;
    owner->HandleCommand(command);
    return true;
}

}  // namespace sora::ui
