#include "ui/model/resource_file.h"

#include <utility>

namespace sora::ui {
namespace {

// Reads through a buffer of 3072 bytes, as the stream of stored objects always has.
constexpr LineReader::Limits kReadLimits{kMaxResourceLineBytes, kMaxResourceFileBytes, 3072};

}  // namespace

void ResourceTypeRegistry::Register(std::string typeName, Reader reader) {
    readers_[std::move(typeName)] = std::move(reader);
}

const ResourceTypeRegistry::Reader* ResourceTypeRegistry::Find(const std::string& typeName) const {
    const auto found = readers_.find(typeName);
    return found == readers_.end() ? nullptr : &found->second;
}

ResourceFile::ResourceFile(const std::string& path, ResourceTypeRegistry types)
    : types_(std::move(types)), reader_(kReadLimits) {
    if (reader_.Open(path) != 0) {
        Fail(StreamStatus::InitError);
        return;
    }
    ReadIndex();
}

void ResourceFile::Fail(StreamStatus status) {
    if (status_ != StreamStatus::Ok) return;
    status_ = status;
    NotifyStreamError(status);
}

void ResourceFile::ReadIndex() {
    // The first statement names the format; every "object <key> <type>" line starts an
    // object whose body is read only when it is asked for.
    bool signatureSeen = false;
    std::string line;
    for (;;) {
        const auto result = reader_.ReadLine(line);
        if (result == LineReader::Result::End) break;
        // A line beyond the limit is damage wherever it stands: cut, it would mean
        // something else.
        if (result == LineReader::Result::Error || reader_.LineWasCut()) {
            return Fail(StreamStatus::AccessError);
        }
        const auto tokens = TokenizeResourceLine(line);
        if (!tokens || tokens->empty()) {
            // A damaged line in a body is reported when that object is read.
            if (!signatureSeen && !tokens) return Fail(StreamStatus::AccessError);
            continue;
        }
        if (!signatureSeen) {
            const auto version = tokens->size() == 2
                                     ? ParseResourceNumber((*tokens)[1], kResourceVersion)
                                     : std::nullopt;
            if ((*tokens)[0].text != kResourceSignature || version != kResourceVersion) {
                return Fail(StreamStatus::AccessError);
            }
            signatureSeen = true;
            continue;
        }
        if ((*tokens)[0].quoted || (*tokens)[0].text != "object") continue;
        if (tokens->size() != 3) return Fail(StreamStatus::AccessError);
        // The first object under a key counts; later ones are ignored.
        index_.emplace((*tokens)[1].text, IndexEntry{(*tokens)[2].text, reader_.Tell()});
    }
    if (!signatureSeen) Fail(StreamStatus::ReadError);
}

std::unique_ptr<StoredObject> ResourceFile::Get(const std::string& key) {
    if (status_ != StreamStatus::Ok) return nullptr;
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    const ResourceTypeRegistry::Reader* read = types_.Find(found->second.type);
    if (read == nullptr) {
        Fail(StreamStatus::GetError);
        return nullptr;
    }
    if (!reader_.Seek(found->second.bodyOffset)) {
        Fail(StreamStatus::AccessError);
        return nullptr;
    }
    std::vector<ResourceStatement> body;
    std::string line;
    for (;;) {
        const auto result = reader_.ReadLine(line);
        if (result == LineReader::Result::Error || reader_.LineWasCut() ||
            reader_.Tell() - found->second.bodyOffset > kMaxResourceObjectBytes) {
            Fail(StreamStatus::AccessError);
            return nullptr;
        }
        const auto tokens = result == LineReader::Result::Line
                                ? TokenizeResourceLine(line)
                                : std::optional<std::vector<ResourceToken>>{};
        if (result == LineReader::Result::End ||
            (tokens && !tokens->empty() && !(*tokens)[0].quoted && (*tokens)[0].text == "object")) {
            // The object runs out before its "end".
            Fail(StreamStatus::ReadError);
            return nullptr;
        }
        if (!tokens) {
            Fail(StreamStatus::AccessError);
            return nullptr;
        }
        if (tokens->empty()) continue;
        if (tokens->size() == 1 && !(*tokens)[0].quoted && (*tokens)[0].text == "end") break;
        body.push_back({std::move(*tokens)});
    }
    std::unique_ptr<StoredObject> object = (*read)(body);
    if (!object) Fail(StreamStatus::AccessError);
    return object;
}

}  // namespace sora::ui
