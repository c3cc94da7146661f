#pragma once
// The transfer between a dialog's controls and its data record. The dialog binds each
// data-carrying control, in the order it inserts them, to the record field of the same
// position: an input line to a text of at most 15 characters, a radio cluster to the
// 16-bit index of its chosen item. SetData loads every control from the record,
// GetData stores every control into it. Free of the toolkit: the controls take part
// through the two small interfaces below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/utf8.h"

namespace sora::ui {

// Every text field of a record holds at most this many characters.
constexpr std::size_t kMaxFieldCharacters = 15;

class TextBindable {
  public:
    virtual ~TextBindable() = default;
    virtual std::string BoundText() const = 0;  // UTF-8
    virtual void SetBoundText(const std::string& text) = 0;
};

class IndexBindable {
  public:
    virtual ~IndexBindable() = default;
    virtual std::uint16_t BoundIndex() const = 0;
    virtual void SetBoundIndex(std::uint16_t index) = 0;
};

class DataBinding {
  public:
    // The control and the field must outlive the binding (the dialog owns the controls,
    // the program owns the records).
    void Bind(TextBindable& control, std::string& field) {
        entries_.emplace_back(TextEntry{&control, &field});
    }
    void Bind(IndexBindable& control, std::uint16_t& field) {
        entries_.emplace_back(IndexEntry{&control, &field});
    }

    std::size_t Count() const { return entries_.size(); }

    // Record -> controls, in binding order.
    void SetData() const {
        for (const auto& entry : entries_) {
            if (const auto* text = std::get_if<TextEntry>(&entry)) {
                text->control->SetBoundText(Utf8Left(*text->field, kMaxFieldCharacters));
            } else if (const auto* index = std::get_if<IndexEntry>(&entry)) {
                index->control->SetBoundIndex(*index->field);
            }
        }
    }

    // Controls -> record, in binding order. A text never exceeds the field's limit, and
    // an index is whatever the cluster holds (it keeps its index within its items).
    void GetData() const {
        for (const auto& entry : entries_) {
            if (const auto* text = std::get_if<TextEntry>(&entry)) {
                *text->field = Utf8Left(text->control->BoundText(), kMaxFieldCharacters);
            } else if (const auto* index = std::get_if<IndexEntry>(&entry)) {
                *index->field = index->control->BoundIndex();
            }
        }
    }

  private:
    struct TextEntry {
        TextBindable* control;
        std::string* field;
    };
    struct IndexEntry {
        IndexBindable* control;
        std::uint16_t* field;
    };
    std::vector<std::variant<TextEntry, IndexEntry>> entries_;
};

}  // namespace sora::ui
