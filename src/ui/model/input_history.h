#pragma once
// The program's input history lists, each known by its number: earlier entries of an
// input line (the file dialog's names and wildcards are list 11), newest first, offered
// again by the line's drop-down.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace sora::ui {

class InputHistory {
  public:
    static constexpr std::size_t kMaxEntries = 20;

    // Puts text first; an equal older entry goes, and the oldest beyond kMaxEntries.
    // A blank text is not kept.
    void Add(int list, const std::string& text);
    // Newest first; empty for a list that has none.
    const std::vector<std::string>& Entries(int list) const;

  private:
    std::map<int, std::vector<std::string>> lists_;
};

// The one history of the program.
InputHistory& ProgramInputHistory();

}  // namespace sora::ui
