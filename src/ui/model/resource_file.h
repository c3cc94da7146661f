#pragma once
// The resource file: a UTF-8 text file of stored objects, each under a key and of a
// registered type (the format is described in docs/resource-format.md). It stays open for
// the whole run; every Get reads its object anew through a bounded line reader. The first
// error is reported to the stream error routine; the file then stays in that state and
// yields nothing more, as streams do. Whatever the file holds, memory stays bounded: a
// line longer than kMaxResourceLineBytes, an object body beyond kMaxResourceObjectBytes or
// a file beyond kMaxResourceFileBytes is an access error.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/line_reader.h"
#include "ui/model/resource_syntax.h"
#include "ui/model/stream_status.h"

namespace sora::ui {

struct StoredObject {
    virtual ~StoredObject() = default;
};

class ResourceTypeRegistry {
  public:
    // Builds the object from the statements of its body; nullptr when they are damaged.
    using Reader =
        std::function<std::unique_ptr<StoredObject>(const std::vector<ResourceStatement>&)>;

    void Register(std::string typeName, Reader reader);
    const Reader* Find(const std::string& typeName) const;

  private:
    std::map<std::string, Reader> readers_;
};

inline constexpr const char* kResourceSignature = "SORA-RESOURCE";
inline constexpr std::uint32_t kResourceVersion = 1;
inline constexpr std::size_t kMaxResourceLineBytes = 4096;
inline constexpr std::uint64_t kMaxResourceObjectBytes = 64 * 1024;
inline constexpr std::uint64_t kMaxResourceFileBytes = 1024 * 1024;

class ResourceFile {
  public:
    // Opens the file and reads its index of keys; errors go to the stream error routine.
    ResourceFile(const std::string& path, ResourceTypeRegistry types);

    StreamStatus Status() const { return status_; }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }

    // The object stored under key, read anew; nullptr when there is none, when the file is
    // in an error state or when reading it fails.
    std::unique_ptr<StoredObject> Get(const std::string& key);

    // The same, when the object is of type T; nullptr otherwise.
    template <class T>
    std::unique_ptr<T> GetAs(const std::string& key) {
        std::unique_ptr<StoredObject> object = Get(key);
        if (auto* typed = dynamic_cast<T*>(object.get())) {
            object.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }

  private:
    struct IndexEntry {
        std::string type;
        std::uint64_t bodyOffset = 0;
    };

    void ReadIndex();
    void Fail(StreamStatus status);

    ResourceTypeRegistry types_;
    LineReader reader_;
    std::map<std::string, IndexEntry> index_;
    StreamStatus status_ = StreamStatus::Ok;
};

}  // namespace sora::ui
