#pragma once
// The kinds of objects the resource file stores: a status line and a dialog of static
// texts and buttons. Each kind has a reader that builds it from the statements of its
// body; StandardResourceTypes registers them under their type names. Every text is kept
// as it will be shown: control characters from the file become visible substitutes
// (platform/visible_text.h).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/model/classic_rect.h"
#include "ui/model/resource_file.h"
#include "ui/model/status_line_def.h"

namespace sora::ui {

struct StoredStatusLine : StoredObject {
    StatusLineDef line;
};

struct StoredStaticText {
    ClassicRect bounds;
    std::vector<std::string> rows;  // at most as many as the bounds are high
    bool centred = false;           // each row centred in the bounds' width
};

struct StoredButton {
    ClassicRect bounds;  // the shadow included
    std::string title;   // with its hot letter marked: "O~K~"
    std::uint16_t command = 0;
    bool isDefault = false;
};

using StoredView = std::variant<StoredStaticText, StoredButton>;

struct StoredDialog : StoredObject {
    std::string title;
    int width = 0;   // the frame included
    int height = 0;  // the frame included
    std::uint16_t helpCtx = 0;
    std::vector<StoredView> views;  // in tab order
};

inline constexpr const char* kStatusLineType = "StatusLine";
inline constexpr const char* kDialogType = "Dialog";

// nullptr when the body is damaged.
std::unique_ptr<StoredObject> ReadStoredStatusLine(const std::vector<ResourceStatement>& body);
std::unique_ptr<StoredObject> ReadStoredDialog(const std::vector<ResourceStatement>& body);

// The registry with both kinds.
ResourceTypeRegistry StandardResourceTypes();

}  // namespace sora::ui
