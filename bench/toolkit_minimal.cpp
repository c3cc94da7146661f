// The toolkit on its own, as plain as a program on it gets: a menu bar with one menu, a
// status bar, and a window with an input line and two radio buttons, all with the
// toolkit's defaults. The latency benchmark measures it beside ours, so that what the
// toolkit costs can be told from what our program adds. Alt+X ends it.
#include <final/final.h>

namespace {

using finalcut::FPoint;
using finalcut::FSize;

class MainWidget : public finalcut::FWidget {
  public:
    explicit MainWidget(finalcut::FWidget* parent) : FWidget{parent} {
        item_.addAccelerator(finalcut::FKey::Meta_x);
        item_.addCallback("clicked",
                          [] { finalcut::FApplication::getApplicationObject()->quit(); });
        window_.setText("Probe");
        window_.setGeometry(FPoint{10, 4}, FSize{40, 10});
        input_.setGeometry(FPoint{14, 2}, FSize{9, 1});
        input_.setLabelText("Eingabe");
        input_.unsetShadow();
        input_.setText("3471126.36512");
        group_.setGeometry(FPoint{2, 4}, FSize{30, 4});
        first_.setGeometry(FPoint{1, 1}, FSize{20, 1});
        second_.setGeometry(FPoint{1, 2}, FSize{20, 1});
        first_.setChecked();
    }

    void Focus() { input_.setFocus(); }

  private:
    finalcut::FMenuBar bar_{this};
    finalcut::FMenu menu_{"&Bearbeitung", &bar_};
    finalcut::FMenuItem item_{"&Ende", &menu_};
    finalcut::FStatusBar status_{this};
    finalcut::FStatusKey menuKey_{finalcut::FKey::F10, "Menü", &status_};
    finalcut::FDialog window_{this};
    finalcut::FLineEdit input_{&window_};
    finalcut::FButtonGroup group_{"Antenne", &window_};
    finalcut::FRadioButton first_{"über Isotrop", &group_};
    finalcut::FRadioButton second_{"über Dipol", &group_};
};

}  // namespace

int main(int argc, char* argv[]) {
    finalcut::FApplication app{argc, argv};
    MainWidget main{&app};
    main.setGeometry(FPoint{1, 1}, FSize{app.getDesktopWidth(), app.getDesktopHeight()});
    finalcut::FWidget::setMainWidget(&main);
    main.show();
    main.Focus();
    return app.exec();
}
