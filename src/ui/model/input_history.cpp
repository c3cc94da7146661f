/*
 * Keeps numbered history lists in a map; a list is created by its first Add.
 */
#include "ui/model/input_history.h"

#include <algorithm>

namespace sora::ui {

void InputHistory::Add(int list, const std::string& text) {
    // Empty text, or text of only spaces and tabs, is ignored.
    if (text.find_first_not_of(" \t") == std::string::npos) return;
    auto& entries = lists_[list];
    // Removes every equal entry, so each text appears at most once.
    entries.erase(std::remove(entries.begin(), entries.end(), text), entries.end());
    entries.insert(entries.begin(), text);
    if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
}

const std::vector<std::string>& InputHistory::Entries(int list) const {
    // A static empty list, so a reference can be returned without creating an entry.
    static const std::vector<std::string> kNone;
    const auto found = lists_.find(list);
    return found == lists_.end() ? kNone : found->second;
}

InputHistory& ProgramInputHistory() {
    static InputHistory history;
    return history;
}

}  // namespace sora::ui
