#pragma once
// The menu bar and its menus, built from a MenuBarDef. Every item ends in the command
// sink; keys are registered without the toolkit's key texts, which the items show as the
// program writes them ("Alt+X", "Strg+F5"). The bar takes no key and no click while the
// gate is shut (a modal view runs). Alt+Space opens the first menu ("≡"), from anywhere,
// an open menu included. An Esc that closes a menu ends there.
#include <final/final.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "ui/guarded.h"
#include "ui/help_context.h"
#include "ui/model/menu_def.h"

namespace sora::ui {

class GlobalKey;
class MenuBar;

// Takes the focus from an item of a menu that has closed; true when it did.
bool ReleaseFocusOfClosedMenu();

// A drop-down menu; its help context is also that of the item that opens it.
class Menu final : public Guarded<finalcut::FMenu>, public HelpContextCarrier {
  public:
    Menu(finalcut::FString&& label, finalcut::FWidget* parent, MenuBar& bar);
    void onKeyPress(finalcut::FKeyEvent* event) override;

  private:
    MenuBar& bar_;
};

class CommandMenuItem final : public Guarded<finalcut::FMenuItem>, public HelpContextCarrier {
  public:
    CommandMenuItem(finalcut::FString&& label, finalcut::FWidget* owner, std::uint16_t command);
    std::uint16_t command() const { return command_; }

  private:
    std::uint16_t command_;
};

class MenuBar final : public Guarded<finalcut::FMenuBar> {
  public:
    struct Hooks {
        std::function<void(std::uint16_t)> send;  // a chosen item's command
        std::function<bool()> open;               // whether the bar takes keys and clicks now
        std::function<void()> help;               // F1 while a menu is open
    };

    MenuBar(finalcut::FWidget* parent, Hooks hooks);
    ~MenuBar() override;

    // Builds the entries; the items' keys become global keys (children of keyOwner).
    void Build(const MenuBarDef& definition, finalcut::FWidget* keyOwner);

    // Greys out or enables every item that sends command.
    void EnableCommand(std::uint16_t command, bool enable);
    // The commands of all items.
    std::vector<std::uint16_t> Commands() const;

    // Selects the first entry, as F10 does.
    void Activate();
    // Opens the first entry's menu, closing any open one first.
    void OpenSystemMenu();

    // A key pressed in an open menu: when it is a global key other than an entry's Alt key,
    // closes the menus and runs it (the toolkit passes no global key while a menu is open).
    // True when it did.
    bool RunGlobalKey(finalcut::FKey key);
    void RequestHelp() { hooks_.help(); }

  private:
    Menu* BuildMenu(const MenuItemDef& definition, finalcut::FWidget* parent,
                    finalcut::FWidget* keyOwner);
    void GateEntryKeys(finalcut::FWidget* keyOwner);
    // Closes the open menus as Esc does, the innermost first; true when none stays open.
    bool CloseOpenMenus();

    void onAccel(finalcut::FAccelEvent* event) override;
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;
    void onMouseMove(finalcut::FMouseEvent* event) override;

    Hooks hooks_;
    std::vector<Menu*> menus_;  // in creation order: a submenu after its parent
    std::vector<CommandMenuItem*> items_;
    std::vector<GlobalKey*> keys_;
    std::set<finalcut::FKey> entryKeys_;
};

}  // namespace sora::ui
