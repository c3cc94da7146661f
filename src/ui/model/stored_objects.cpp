/*
 * Builds stored status lines and dialogs from the statements of a resource body, and registers
 * both readers by type name. Each reader walks the statements in order and dispatches on the
 * leading keyword. It returns nullptr at the first malformed statement, so a damaged body yields
 * no object rather than a partial one. Status items attach to the most recent range, and dialog
 * rows attach to the most recent static text. Every view's bounds are checked against the dialog
 * size, which therefore has to be read before any text or button.
 */
#include "ui/model/stored_objects.h"

#include <optional>
#include <string_view>

#include "platform/visible_text.h"
#include "ui/model/key_names.h"

namespace sora::ui {
namespace {

constexpr std::uint32_t kMaxWord = 0xFFFF;

// A quoted token never counts as a keyword.
bool IsWord(const ResourceToken& token, const char* word) {
    return !token.quoted && token.text == word;
}

std::optional<int> Coordinate(const ResourceToken& token) {
    const auto value = ParseResourceNumber(token, 255);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// Four coordinates from tokens[first..first+3], with x1 < x2 and y1 < y2 inside a dialog
// of the given size.
std::optional<ClassicRect> Bounds(const std::vector<ResourceToken>& tokens, std::size_t first,
                                  int width, int height) {
    ClassicRect r;
    // The pointer table maps the token order x1 y1 x2 y2 onto the rect's fields, so one loop reads
    // all four.
    int* fields[] = {&r.x1, &r.y1, &r.x2, &r.y2};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = Coordinate(tokens[first + i]);
        if (!value) return std::nullopt;
        *fields[i] = *value;
    }
    // Rejects empty or inverted rects and any that reach past the dialog. x2 may equal the width:
    // a width of 40 allows x2 = 40 but not 41.
    if (r.x1 >= r.x2 || r.y1 >= r.y2 || r.x2 > width || r.y2 > height) return std::nullopt;
    return r;
}

bool ReadStatusItem(const ResourceStatement& statement, StatusRange& range) {
    // item "<text>" <key name or -> <command>
    if (statement.ArgumentCount() != 3 || !statement.tokens[1].quoted) return false;
    // tokens[0] is the keyword, so the three arguments are tokens[1..3].
    const ResourceToken& key = statement.tokens[2];
    const auto command = ParseResourceNumber(statement.tokens[3], kMaxWord);
    if (!command || key.quoted) return false;
    StatusItem item{
        VisibleText(statement.tokens[1].text), {}, static_cast<std::uint16_t>(*command)};
    // "-" marks an item without a key, and keyName stays empty. Any other unquoted name must parse
    // as a key, or the item is rejected.
    if (key.text != "-") {
        if (!ParseKeyName(key.text)) return false;
        item.keyName = key.text;
    }
    range.items.push_back(std::move(item));
    return true;
}

// A line break ("\n") starts the next row; any other control character is shown.
std::vector<std::string> SplitRows(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    // Each LF ends one row, and the text after the last LF is always pushed as the final row. So
    // "a\nb\n" gives three rows (a, b and an empty one), and an empty text gives one empty row.
    for (std::size_t lineBreak; (lineBreak = text.find('\n', start)) != std::string::npos;
         start = lineBreak + 1) {
        rows.push_back(VisibleText(std::string_view(text).substr(start, lineBreak - start)));
    }
    rows.push_back(VisibleText(std::string_view(text).substr(start)));
    return rows;
}

bool ReadText(const ResourceStatement& statement, StoredDialog& dialog) {
    // text x1 y1 x2 y2 ["<text>"] [center]
    const auto& t = statement.tokens;
    const std::size_t n = statement.ArgumentCount();
    if (n < 4 || n > 6) return false;
    const auto bounds = Bounds(t, 1, dialog.width, dialog.height);
    if (!bounds) return false;
    StoredStaticText view{*bounds, {}, false};
    // Optional arguments are taken in order from index 5: first a quoted text, then the bare word
    // center.
    std::size_t next = 5;
    if (next <= n && t[next].quoted) view.rows = SplitRows(t[next++].text);
    if (next <= n && IsWord(t[next], "center")) {
        view.centred = true;
        ++next;
    }
    // Unrecognised trailing arguments leave next short of n + 1 and reject the statement. For
    // example, with n = 6, a text followed by center brings next to 7. The rows must also fit the
    // height of the bounds.
    if (next != n + 1 || int(view.rows.size()) > view.bounds.Height()) return false;
    dialog.views.push_back(std::move(view));
    return true;
}

bool ReadRow(const ResourceStatement& statement, StoredDialog& dialog) {
    // row "<text>", one more row of the text just before
    if (statement.ArgumentCount() != 1 || !statement.tokens[1].quoted) return false;
    // A row continues the view just before it. If there is no view, or the last view is a button,
    // the row is rejected.
    if (dialog.views.empty()) return false;
    auto* text = std::get_if<StoredStaticText>(&dialog.views.back());
    if (text == nullptr) return false;
    for (std::string& row : SplitRows(statement.tokens[1].text))
        text->rows.push_back(std::move(row));
    // Fails when the added rows overflow the text's height. The rows are already appended at that
    // point, but the caller then drops the whole dialog.
    return int(text->rows.size()) <= text->bounds.Height();
}

bool ReadButton(const ResourceStatement& statement, StoredDialog& dialog) {
    // button x1 y1 x2 y2 "<title>" <command> [default]
    const auto& t = statement.tokens;
    const std::size_t n = statement.ArgumentCount();
    if ((n != 6 && n != 7) || !t[5].quoted) return false;
    // Seven arguments are allowed only when the last is the bare word default, which sets
    // isDefault.
    if (n == 7 && !IsWord(t[7], "default")) return false;
    const auto bounds = Bounds(t, 1, dialog.width, dialog.height);
    const auto command = ParseResourceNumber(t[6], kMaxWord);
    if (!bounds || !command) return false;
    dialog.views.push_back(StoredButton{*bounds, VisibleText(t[5].text),
                                        static_cast<std::uint16_t>(*command), n == 7});
    return true;
}

}  // namespace

std::unique_ptr<StoredObject> ReadStoredStatusLine(const std::vector<ResourceStatement>& body) {
    auto stored = std::make_unique<StoredStatusLine>();
    for (const auto& statement : body) {
        // A quoted first token is text, not a keyword, so the body is rejected.
        if (statement.tokens[0].quoted) return nullptr;
        if (statement.Keyword() == "range") {
            // range <first> <last>
            if (statement.ArgumentCount() != 2) return nullptr;
            const auto first = ParseResourceNumber(statement.tokens[1], kMaxWord);
            const auto last = ParseResourceNumber(statement.tokens[2], kMaxWord);
            // A range with first > last is rejected; first == last gives a range of one context.
            if (!first || !last || *first > *last) return nullptr;
            stored->line.ranges.push_back(
                {static_cast<std::uint16_t>(*first), static_cast<std::uint16_t>(*last), {}});
        } else if (statement.Keyword() == "item") {
            // An item before any range has no range to join.
            if (stored->line.ranges.empty()) return nullptr;
            if (!ReadStatusItem(statement, stored->line.ranges.back())) return nullptr;
        } else {
            return nullptr;
        }
    }
    // A status line without any range is rejected.
    if (stored->line.ranges.empty()) return nullptr;
    return stored;
}

std::unique_ptr<StoredObject> ReadStoredDialog(const std::vector<ResourceStatement>& body) {
    auto dialog = std::make_unique<StoredDialog>();
    bool sized = false;
    for (const auto& statement : body) {
        const auto& t = statement.tokens;
        if (t[0].quoted) return nullptr;
        const std::string& keyword = statement.Keyword();
        if (keyword == "title") {
            if (statement.ArgumentCount() != 1 || !t[1].quoted) return nullptr;
            dialog->title = VisibleText(t[1].text);
        } else if (keyword == "size") {
            // The views' bounds are checked against the size, so it comes first.
            if (statement.ArgumentCount() != 2 || sized || !dialog->views.empty()) return nullptr;
            const auto width = Coordinate(t[1]);
            const auto height = Coordinate(t[2]);
            // Both dimensions must be at least 3.
            if (!width || !height || *width < 3 || *height < 3) return nullptr;
            dialog->width = *width;
            dialog->height = *height;
            sized = true;
        } else if (keyword == "help") {
            if (statement.ArgumentCount() != 1) return nullptr;
            const auto ctx = ParseResourceNumber(t[1], kMaxWord);
            if (!ctx) return nullptr;
            dialog->helpCtx = static_cast<std::uint16_t>(*ctx);
        } else if (keyword == "text") {
            // Texts and buttons need the size first, because their bounds are checked against it.
            if (!sized || !ReadText(statement, *dialog)) return nullptr;
        } else if (keyword == "row") {
            // No size check is needed here: a row only succeeds after a text, and a text requires
            // the size.
            if (!ReadRow(statement, *dialog)) return nullptr;
        } else if (keyword == "button") {
            if (!sized || !ReadButton(statement, *dialog)) return nullptr;
        } else {
            return nullptr;
        }
    }
    // The size is required. Title and help are optional and keep their defaults (empty and 0).
    if (!sized) return nullptr;
    return dialog;
}

ResourceTypeRegistry StandardResourceTypes() {
    ResourceTypeRegistry types;
    types.Register(kStatusLineType, ReadStoredStatusLine);
    types.Register(kDialogType, ReadStoredDialog);
    return types;
}

}  // namespace sora::ui
