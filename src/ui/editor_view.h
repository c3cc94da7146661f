#pragma once
// The text area of an editor window: draws the visible part of an EditorModel, the
// selection and the terminal cursor, scrolls in both directions and turns keys and the
// mouse into editing. Keys it does not use (function keys, Alt keys, the clipboard and
// undo shortcuts) go on to the window and the application, which call the command
// functions below. Drawing costs the screen, not the file: an edit redraws only the
// lines it changed.
#include <final/final.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/guarded.h"
#include "ui/model/editor_model.h"

namespace sora::ui {

class EditorView : public Guarded<finalcut::FWidget> {
  public:
    explicit EditorView(finalcut::FWidget* parent);

    EditorModel& Model() { return model_; }
    const EditorModel& Model() const { return model_; }
    // After the model's text was replaced as a whole (a file read into it): cursor and
    // view go back to the start.
    void TextReplaced();

    // Called after every key, click or command that changed the cursor, the selection,
    // the text or the insert mode: the window shows "line:column" and the modified mark.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
    // Called with German lines when an edit failed (memory ran out).
    void SetOnError(std::function<void(const std::vector<std::string>&)> onError) {
        onError_ = std::move(onError);
    }
    // After the text was written to its file (SaveTextFile succeeded): the modified mark
    // goes, until the next change or an undo past this point.
    void MarkSaved();
    // "line:column", both from 1, as the frame shows it.
    std::string PositionText() const;
    bool IsModified() const { return model_.Buffer().IsModified(); }

    // The editor whose text the clipboard commands use; nullptr for the clipboard itself.
    void SetClipboard(EditorView* clipboard) { clipboard_ = clipboard; }

    // The edit commands. Each tells the caller, through the Can... functions, whether it
    // would do anything now, so the window can enable its menu items.
    bool CanUndo() const { return model_.Buffer().CanUndo(); }
    bool CanRedo() const { return model_.Buffer().CanRedo(); }
    bool HasSelection() const { return model_.HasSelection(); }
    bool CanPaste() const;
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    // Replaces the whole text (what the clipboard does when something is cut or copied).
    void SetText(const std::string& text);
    // line from 1; the line is shown in the middle of the view.
    void GoToLine(std::size_t line);

    std::size_t TopLine() const { return topLine_; }
    std::size_t LeftColumn() const { return leftColumn_; }

  protected:
    void draw() override;
    void onKeyPress(finalcut::FKeyEvent* ev) override;
    void onMouseDown(finalcut::FMouseEvent* ev) override;
    void onMouseMove(finalcut::FMouseEvent* ev) override;
    void onMouseUp(finalcut::FMouseEvent* ev) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* ev) override;
    void onWheel(finalcut::FWheelEvent* ev) override;
    void onFocusIn(finalcut::FFocusEvent* ev) override;
    void onFocusOut(finalcut::FFocusEvent* ev) override;

  private:
    // What the screen showed before an edit, to find what must be drawn again.
    struct Snapshot {
        std::size_t cursor;
        std::size_t anchor;
        std::size_t topLine;
        std::size_t leftColumn;
        bool modified;
        bool overwrite;
    };
    Snapshot TakeSnapshot() const;
    // Runs an edit or move, then redraws what it changed; no exception reaches the toolkit.
    void Apply(const std::function<void()>& edit);
    void Refresh(const Snapshot& before);
    // Draws the lines that changed since before.
    void Redraw(const Snapshot& before, const EditorModel::Damage& damage);

    bool HandleKey(finalcut::FKey key);
    // The text position under a cell of the view (1-based, may lie outside the view).
    std::size_t PositionAt(int x, int y) const;
    void ScrollBy(long lines);
    // Scrolls so that the cursor is visible; true when the view moved.
    bool KeepCursorVisible();
    std::size_t Rows() const;
    std::size_t Columns() const;
    void DrawRows(std::size_t firstRow, std::size_t lastRow);
    void DrawRow(std::size_t row);
    void PlaceCursor();
    void ShowNow();

    EditorModel model_;
    EditorView* clipboard_ = nullptr;
    std::function<void()> onChange_;
    std::function<void(const std::vector<std::string>&)> onError_;
    std::size_t topLine_ = 0;
    std::size_t leftColumn_ = 0;
    bool dragging_ = false;
};

}  // namespace sora::ui
