#include "ui/menu_bar.h"

#include <algorithm>
#include <utility>

#include "ui/global_key.h"
#include "ui/key_codes.h"
#include "ui/model/hot_text.h"
#include "ui/text.h"

namespace sora::ui {

bool ReleaseFocusOfClosedMenu() {
    // When a menu closes and no window had the focus before, the toolkit leaves the focus
    // on an item of the hidden menu, which would then swallow every key.
    finalcut::FWidget*& focus = finalcut::FWidget::getFocusWidget();
    // While a menu is open (also one about to be shown) its items keep the focus.
    if (finalcut::FWidget::getOpenMenu() != nullptr) return false;
    auto* item = dynamic_cast<finalcut::FMenuItem*>(focus);
    if (item == nullptr) return false;
    const finalcut::FWindow* window = finalcut::FWindow::getWindowWidget(item);
    if (window == nullptr || window->isShown()) return false;
    item->unsetFocus();
    focus = nullptr;
    return true;
}

Menu::Menu(finalcut::FString&& label, finalcut::FWidget* parent, MenuBar& bar)
    : Guarded<finalcut::FMenu>(std::move(label), parent), bar_(bar) {}

void Menu::onKeyPress(finalcut::FKeyEvent* event) {
    // A closed menu takes no key: it goes on to the global keys.
    if (!isShown()) {
        ReleaseFocusOfClosedMenu();
        event->ignore();
        return;
    }
    // Help for the highlighted item.
    if (event->key() == finalcut::FKey::F1) {
        event->accept();
        bar_.RequestHelp();
        return;
    }
    // The toolkit's menu takes every key, so a global key is looked for first.
    if (bar_.RunGlobalKey(event->key())) {
        event->accept();
        return;
    }
    finalcut::FMenu::onKeyPress(event);
    // The Esc that closed the menu must not also reach the window below.
    if (finalcut::isEscapeKey(event->key())) event->accept();
}

CommandMenuItem::CommandMenuItem(finalcut::FString&& label, finalcut::FWidget* owner,
                                 std::uint16_t command)
    : Guarded<finalcut::FMenuItem>(std::move(label), owner), command_(command) {}

MenuBar::MenuBar(finalcut::FWidget* parent, Hooks hooks)
    : Guarded<finalcut::FMenuBar>(parent), hooks_(std::move(hooks)) {}

MenuBar::~MenuBar() {
    // Menus made with new must go before the bar, the innermost first.
    for (auto it = menus_.rbegin(); it != menus_.rend(); ++it) delete *it;
    for (GlobalKey* key : keys_) GlobalKey::Retire(key);
}

void MenuBar::Build(const MenuBarDef& definition, finalcut::FWidget* keyOwner) {
    for (const MenuItemDef& entry : definition) BuildMenu(entry, this, keyOwner);
    GateEntryKeys(keyOwner);
    keys_.push_back(new GlobalKey(keyOwner, finalcut::FKey::Meta_space, [this](auto* event) {
        event->accept();
        if (hooks_.open()) OpenSystemMenu();
    }));
}

Menu* MenuBar::BuildMenu(const MenuItemDef& definition, finalcut::FWidget* parent,
                         finalcut::FWidget* keyOwner) {
    auto* menu = new Menu(ToFString(ToToolkitHotText(definition.text)), parent, *this);
    menu->setHelpContext(definition.helpCtx);
    menus_.push_back(menu);

    std::vector<MenuLabel> labels;
    for (const MenuItemDef& item : definition.items) labels.push_back({item.text, item.keyText});
    const std::vector<std::string> texts = AlignMenuKeyTexts(labels);

    for (std::size_t i = 0; i < definition.items.size(); ++i) {
        const MenuItemDef& item = definition.items[i];
        switch (item.kind) {
            case MenuItemDef::Kind::Separator:
                (new finalcut::FMenuItem(menu))->setSeparator();
                break;
            case MenuItemDef::Kind::Submenu:
                BuildMenu(item, menu, keyOwner);
                break;
            case MenuItemDef::Kind::Command: {
                auto* menuItem =
                    new CommandMenuItem(ToFString(ToToolkitHotText(texts[i])), menu, item.command);
                menuItem->setHelpContext(item.helpCtx);
                // A disabled item still runs by its hot letter in an open menu: check here.
                menuItem->addCallback("clicked", [this, menuItem] {
                    if (menuItem->isEnabled()) hooks_.send(menuItem->command());
                });
                items_.push_back(menuItem);
                if (item.key.empty()) break;
                if (const auto code = ToolkitKeyFromName(item.key)) {
                    const std::uint16_t command = item.command;
                    keys_.push_back(new GlobalKey(keyOwner, *code, [this, command](auto* event) {
                        event->accept();
                        hooks_.send(command);
                    }));
                }
                break;
            }
        }
    }
    return menu;
}

void MenuBar::GateEntryKeys(finalcut::FWidget* keyOwner) {
    // Alt plus an entry's hot letter goes straight to the entry's item; pass it through
    // the gate first.
    for (finalcut::FMenuItem* entry : getItemList()) {
        auto intercepted =
            GlobalKey::Intercept(keyOwner, entry, [this, entry](finalcut::FAccelEvent* event) {
                if (hooks_.open()) finalcut::FApplication::sendEvent(entry, event);
            });
        for (GlobalKey* key : intercepted) entryKeys_.insert(key->key());
        keys_.insert(keys_.end(), intercepted.begin(), intercepted.end());
    }
}

void MenuBar::EnableCommand(std::uint16_t command, bool enable) {
    for (CommandMenuItem* item : items_) {
        if (item->command() == command && item->isEnabled() != enable) item->setEnable(enable);
    }
}

std::vector<std::uint16_t> MenuBar::Commands() const {
    std::vector<std::uint16_t> commands;
    for (const CommandMenuItem* item : items_) commands.push_back(item->command());
    return commands;
}

void MenuBar::Activate() {
    finalcut::FAccelEvent event(finalcut::Event::Accelerator, getFocusWidget());
    finalcut::FMenuBar::onAccel(&event);
}

void MenuBar::OpenSystemMenu() {
    const auto& entries = getItemList();
    if (entries.empty() || !CloseOpenMenus()) return;
    ReleaseFocusOfClosedMenu();
    finalcut::FAccelEvent event(finalcut::Event::Accelerator, getFocusWidget());
    finalcut::FApplication::sendEvent(entries.front(), &event);
}

bool MenuBar::CloseOpenMenus() {
    for (auto it = menus_.rbegin(); it != menus_.rend(); ++it) {
        if (!(*it)->isShown()) continue;
        finalcut::FKeyEvent escape(finalcut::Event::KeyPress, finalcut::FKey::Escape);
        (*it)->onKeyPress(&escape);
    }
    return std::none_of(menus_.begin(), menus_.end(),
                        [](const Menu* menu) { return menu->isShown(); });
}

bool MenuBar::RunGlobalKey(finalcut::FKey key) {
    // Alt plus an entry's hot letter stays the menus' own: it opens that entry's menu.
    if (entryKeys_.count(key) != 0) return false;
    const auto& accelerators = getRootWidget()->getAcceleratorList();
    const auto found = std::find_if(accelerators.begin(), accelerators.end(), [key](const auto& a) {
        return a.key == key && dynamic_cast<GlobalKey*>(a.object) != nullptr;
    });
    if (found == accelerators.end()) return false;
    finalcut::FWidget* target = found->object;
    if (!CloseOpenMenus()) return false;
    ReleaseFocusOfClosedMenu();
    finalcut::FAccelEvent event(finalcut::Event::Accelerator, getFocusWidget());
    finalcut::FApplication::sendEvent(target, &event);
    return true;
}

void MenuBar::onAccel(finalcut::FAccelEvent* event) {
    if (hooks_.open()) finalcut::FMenuBar::onAccel(event);
}

void MenuBar::onKeyPress(finalcut::FKeyEvent* event) {
    if (event->key() == finalcut::FKey::F1) {
        event->accept();
        hooks_.help();
        return;
    }
    const bool selected = hasSelectedItem();
    finalcut::FMenuBar::onKeyPress(event);
    // The Esc that leaves the bar must not also reach the window below.
    if (selected && finalcut::isEscapeKey(event->key())) event->accept();
}

void MenuBar::onMouseDown(finalcut::FMouseEvent* event) {
    if (hooks_.open()) finalcut::FMenuBar::onMouseDown(event);
}

void MenuBar::onMouseUp(finalcut::FMouseEvent* event) {
    if (hooks_.open()) finalcut::FMenuBar::onMouseUp(event);
}

void MenuBar::onMouseMove(finalcut::FMouseEvent* event) {
    if (hooks_.open()) finalcut::FMenuBar::onMouseMove(event);
}

}  // namespace sora::ui
