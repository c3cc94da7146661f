#pragma once
// The contents of a directory as the file dialog lists them: its subdirectories first
// (".." leading, except at "/"), then the files that match the wildcard, each group in
// name order with case ignored. Names that start with "." are hidden unless the wildcard
// starts with ".". The directory is read once per call; nothing is read per entry but
// the status of the entries listed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sora::ui {

struct FileEntry {
    std::string name;  // as stored in the directory, not necessarily UTF-8
    bool directory = false;
    std::uint64_t size = 0;     // bytes
    std::int64_t modified = 0;  // seconds since 1970-01-01 UTC
};

struct DirectoryListing {
    std::vector<FileEntry> entries;
    // German, one line each, when the directory could not be read; entries is empty then.
    std::vector<std::string> error;
};

// A wildcard is one or more patterns separated by ";" (blanks around them do not
// count): "*" any characters, "?" one character, "[a-c]" / "[!a-c]" one character of a
// set or not of it. "*.*" is every name, also one without a dot, as users of the classic
// dialog expect. Letters match in either case. A name that starts with "." matches only
// a pattern that starts with ".".
bool MatchesWildcard(std::string_view name, std::string_view wildcard);

// directory: an absolute path.
DirectoryListing ListDirectory(const std::string& directory, std::string_view wildcard);

// Case-blind name order, the order of the listing: letters compared without case (also
// the accented Latin ones), ties broken by the bytes.
bool NameLess(std::string_view a, std::string_view b);

// A character with its case folded, as the listing's order and the wildcards see it.
char32_t FoldCase(char32_t c);

}  // namespace sora::ui
