// The editor view on its own, full screen, for measuring it in a terminal before an editor
// window hosts it: the file named on the command line, the last row shows "line:column"
// and the modified mark. Keys besides the view's: Ctrl+G, a line number and Enter jump
// to that line; F2 saves; Ctrl+Q ends.
#include <final/final.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/editor_view.h"
#include "ui/model/edit_file.h"
#include "ui/text.h"

namespace {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

// Takes the digits of a line number while it has the focus; Enter or any other key ends.
class LineInput : public finalcut::FWidget {
  public:
    LineInput(finalcut::FWidget* parent, std::function<void(const std::string&, bool)> onKey)
        : FWidget{parent}, onKey_(std::move(onKey)) {
        setFocusable();
    }

  protected:
    void draw() override {}
    void onKeyPress(finalcut::FKeyEvent* ev) override {
        const FKey key = ev->key();
        if (key >= FKey('0') && key <= FKey('9')) {
            digits_.push_back(static_cast<char>(key));
            onKey_(digits_, false);
        } else {
            const std::string digits = key == FKey::Return ? digits_ : std::string();
            digits_.clear();
            onKey_(digits, true);
        }
    }

  private:
    std::function<void(const std::string&, bool)> onKey_;
    std::string digits_;
};

class Host : public finalcut::FWidget {
  public:
    Host(finalcut::FWidget* parent, std::string file) : FWidget{parent}, file_(std::move(file)) {
        setFocusable();
        setGeometry(FPoint{1, 1}, FSize{getDesktopWidth(), getDesktopHeight()});
        view_ = new sora::ui::EditorView(this);
        view_->setGeometry(FPoint{1, 1}, FSize{getWidth(), getHeight() - 1});
        const auto loaded = sora::ui::LoadTextFile(file_, view_->Model().Buffer());
        format_ = loaded.format;
        view_->Model().SetControls(sora::ui::ControlsFor(format_));
        if (!loaded.ok) message_ = loaded.message.at(0) + " " + loaded.message.at(1);
        view_->TextReplaced();
        view_->SetOnChange([this] { DrawStatus(); });
        lineInput_ = new LineInput(this, [this](const std::string& digits, bool done) {
            lineText_ = digits;
            if (done) {
                enteringLine_ = false;
                view_->setFocus();
                if (!digits.empty()) view_->GoToLine(std::stoul(digits));
            }
            DrawStatus();
        });
        lineInput_->setGeometry(FPoint{1, static_cast<int>(getHeight())}, FSize{1, 1});
    }

    void Focus() { view_->setFocus(); }

  protected:
    void draw() override { DrawStatus(); }

    void onKeyPress(finalcut::FKeyEvent* ev) override {
        const FKey key = ev->key();
        if (key == FKey::Ctrl_g) {
            // The number goes to the status row, not into the text.
            enteringLine_ = true;
            lineText_.clear();
            lineInput_->setFocus();
        } else if (key == FKey::F2) {
            const auto saved = sora::ui::SaveTextFile(file_, view_->Model().Buffer(), format_);
            if (saved.ok) view_->MarkSaved();
            message_ = saved.ok ? "Gespeichert" : saved.message.at(0) + " " + saved.message.at(1);
        } else if (key == FKey::Ctrl_q) {
            quit();
            return;
        } else {
            ev->ignore();
            return;
        }
        DrawStatus();
    }

  private:
    void DrawStatus() {
        std::string text = " " + view_->PositionText() + (view_->IsModified() ? " *" : "  ");
        if (enteringLine_) text += "  Zeile: " + lineText_;
        if (!message_.empty()) text += "  " + message_;
        std::wstring row = sora::ui::ToScreenWide(text);
        row.resize(getWidth(), L' ');
        const auto& colors = getColorTheme();
        setColor(colors->statusbar_fg, colors->statusbar_bg);
        print() << FPoint{1, static_cast<int>(getHeight())} << row;
        message_.clear();
    }

    std::string file_;
    sora::ui::FileFormat format_;
    sora::ui::EditorView* view_ = nullptr;
    LineInput* lineInput_ = nullptr;
    std::string message_;
    bool enteringLine_ = false;
    std::string lineText_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // The terminal's font and title are of no use here, and asking for them costs up to
    // 300 ms at start where the terminal does not answer.
    std::vector<char*> args(argv, argv + argc);
    char noDataRequest[] = "--no-terminal-data-request";
    args.insert(args.begin() + 1, noDataRequest);
    const int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    finalcut::FApplication app{count, args.data()};
    Host host{&app, argc > 1 ? argv[argc - 1] : "info.txt"};
    finalcut::FWidget::setMainWidget(&host);
    host.show();
    host.Focus();
    return app.exec();
}
