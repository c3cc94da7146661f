#pragma once
// The edits of a text as a list of steps for undo and redo. A step is one or more actions
// (an insert or an erase with the text involved) that the user sees as one change, such
// as a run of typed characters or a selection replaced by a paste. A save point marks the
// step count at which the text equals the file, so "modified" is exact after undo.
#include <cstddef>
#include <string>
#include <vector>

namespace sora::ui {

struct EditAction {
    enum class Kind { Insert, Erase };
    Kind kind;
    std::size_t pos;
    std::string text;
};

// How a new action joins the history.
enum class UndoJoin {
    NewStep,   // starts a step of its own
    SameStep,  // belongs to the step just recorded (second half of a replace)
    // A typed character (or the erase of the one it overwrites): joins the previous typing
    // step when it continues it directly.
    Typing,
};

class UndoHistory {
  public:
    void Record(EditAction action, UndoJoin join);
    // The next typed character starts a new step (the cursor moved, a command ran).
    void CloseTyping() { typingOpen_ = false; }
    // The next typed character joins the step just recorded (text typed over a selection).
    void ContinueTyping() { typingOpen_ = true; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The actions of the step to undo, in the order they were done; the caller reverts
    // them last to first.
    const std::vector<EditAction>& StepToUndo() const { return steps_[done_ - 1]; }
    const std::vector<EditAction>& StepToRedo() const { return steps_[done_]; }
    void Undone() { --done_, typingOpen_ = false; }
    void Redone() { ++done_, typingOpen_ = false; }

    void SetSavePoint() { savePoint_ = done_, typingOpen_ = false; }
    bool AtSavePoint() const { return done_ == savePoint_; }
    void Clear();

  private:
    std::vector<std::vector<EditAction>> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are applied
    // The step count that equals the file; kNever once that state cannot come back.
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);
    std::size_t savePoint_ = 0;
    bool typingOpen_ = false;
};

}  // namespace sora::ui
