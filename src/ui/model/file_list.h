#pragma once
// The contents of a directory as the file dialog lists them: its subdirectories first
// (".." leading, except at "/"), then the files that match the wildcard, each group in
// name order with case ignored. Names that start with "." are hidden unless the wildcard
// starts with ".". The directory is read once per call. Sizes and times are read only
// where the directory does not tell an entry's type, and otherwise when an entry is
// shown (ReadEntryDetails): a directory of a hundred thousand files, or one on a slow
// network drive, lists without a status call per file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sora::ui {

enum class EntryDetails : std::uint8_t { Unread, Known, Unavailable };

struct FileEntry {
    std::string name;  // as stored in the directory, not necessarily UTF-8
    bool directory = false;
    EntryDetails details = EntryDetails::Unread;  // of size and modified
    std::uint64_t size = 0;                       // bytes
    std::int64_t modified = 0;                    // seconds since 1970-01-01 UTC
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

// Reads the size and time of an entry of the directory once; false when they cannot be
// had (the entry has gone, or the directory may be read but not searched).
bool ReadEntryDetails(const std::string& directory, FileEntry& entry);

// Case-blind name order, the order of the listing: letters compared without case (also
// the accented Latin ones), ties broken by the bytes.
bool NameLess(std::string_view a, std::string_view b);

// A character with its case folded, as the listing's order and the wildcards see it.
char32_t FoldCase(char32_t c);

}  // namespace sora::ui
