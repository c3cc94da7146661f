// The resource file: any bytes as "VDE.RES" open and yield their objects without a crash,
// report at most one stream error, and every text of an object that loads is visible text.
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz_support.h"
#include "ui/model/resource_file.h"
#include "ui/model/stored_objects.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sora;
    using namespace sora::fuzz;
    using namespace sora::ui;
    EnterScratchDirectory();
    WriteFile("VDE.RES", std::string(reinterpret_cast<const char*>(data), size));

    int reported = 0;
    const StreamErrorRoutine previous =
        SetStreamErrorRoutine([&reported](StreamStatus) { ++reported; });
    {
        ResourceFile file("VDE.RES", StandardResourceTypes());
        for (const char* key : {"STATUS", "ABOUTBOX", "VFG848GRENZWERTBOX", "BOX"}) {
            const std::unique_ptr<StoredObject> object = file.Get(key);
            if (const auto* status = dynamic_cast<const StoredStatusLine*>(object.get())) {
                for (const auto& range : status->line.ranges) {
                    Check(range.first <= range.last, "a range runs upwards");
                    for (const auto& item : range.items) {
                        Check(IsVisibleText(item.text), "a status item is visible text");
                    }
                }
            }
            if (const auto* dialog = dynamic_cast<const StoredDialog*>(object.get())) {
                Check(IsVisibleText(dialog->title), "a dialog title is visible text");
                for (const StoredView& view : dialog->views) {
                    if (const auto* text = std::get_if<StoredStaticText>(&view)) {
                        Check(static_cast<int>(text->rows.size()) <= text->bounds.Height(),
                              "a static text has no more rows than it is high");
                        for (const auto& row : text->rows) {
                            Check(IsVisibleText(row), "a static text row is visible text");
                        }
                    } else if (const auto* button = std::get_if<StoredButton>(&view)) {
                        Check(IsVisibleText(button->title), "a button title is visible text");
                    }
                }
            }
        }
        Check(reported <= 1, "a stream reports one error at most");
        Check((reported == 1) == (file.Status() != StreamStatus::Ok),
              "the error reported is the stream's state");
    }
    SetStreamErrorRoutine(previous);
    return 0;
}
