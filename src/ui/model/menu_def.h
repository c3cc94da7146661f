#pragma once
// A menu bar as the program describes it, free of the toolkit: entries with their
// submenus, each item with its text, key text, key, command and help context. The window
// layer builds the toolkit's menus from it.
#include <cstdint>
#include <string>
#include <vector>

namespace sora::ui {

struct MenuItemDef {
    enum class Kind { Command, Separator, Submenu };

    Kind kind = Kind::Command;
    std::string text;     // with its hot letter marked: "~E~nde"
    std::string keyText;  // shown at the right: "Alt+X"; empty for none
    std::string key;      // the key that runs the item from anywhere: "Alt+X"; empty for none
    std::uint16_t command = 0;
    std::uint16_t helpCtx = 0;
    std::vector<MenuItemDef> items;  // of a submenu
};

// Table helpers that read like the rows of a menu table.
inline MenuItemDef Item(std::string text, std::uint16_t command, std::uint16_t helpCtx) {
    return {MenuItemDef::Kind::Command, std::move(text), {}, {}, command, helpCtx, {}};
}

inline MenuItemDef Item(std::string text, std::string keyText, std::string key,
                        std::uint16_t command, std::uint16_t helpCtx) {
    return {MenuItemDef::Kind::Command,
            std::move(text),
            std::move(keyText),
            std::move(key),
            command,
            helpCtx,
            {}};
}

inline MenuItemDef Separator() { return {MenuItemDef::Kind::Separator, {}, {}, {}, 0, 0, {}}; }

inline MenuItemDef Submenu(std::string text, std::uint16_t helpCtx,
                           std::vector<MenuItemDef> items) {
    return {MenuItemDef::Kind::Submenu, std::move(text), {}, {}, 0, helpCtx, std::move(items)};
}

// An entry of the menu bar is a submenu item of the bar.
using MenuBarDef = std::vector<MenuItemDef>;

}  // namespace sora::ui
