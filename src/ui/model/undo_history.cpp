#include "ui/model/undo_history.h"

namespace sora::ui {

void UndoHistory::Record(EditAction action, UndoJoin join) {
    if (done_ < steps_.size()) {
        // A new edit after undo drops the steps that could have been redone.
        steps_.resize(done_);
        if (savePoint_ > done_ && savePoint_ != kNever) savePoint_ = kNever;
        typingOpen_ = false;
    }
    bool joins = false;
    if (!steps_.empty()) {
        if (join == UndoJoin::SameStep) {
            // Never into the step at the save point: undo must be able to reach it.
            joins = !AtSavePoint();
        } else if (join == UndoJoin::Typing && typingOpen_ && !AtSavePoint()) {
            // A typed character continues the run when it follows the last one directly.
            const EditAction& last = steps_.back().back();
            joins =
                last.kind == EditAction::Kind::Insert && last.pos + last.text.size() == action.pos;
        }
    }
    if (joins) {
        steps_.back().push_back(std::move(action));
    } else {
        steps_.push_back({std::move(action)});
        ++done_;
    }
    if (join == UndoJoin::Typing) {
        typingOpen_ = true;
    } else if (join == UndoJoin::NewStep) {
        typingOpen_ = false;
    }
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    savePoint_ = 0;
    typingOpen_ = false;
}

}  // namespace sora::ui
