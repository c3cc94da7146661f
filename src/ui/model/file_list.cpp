/*
 * Reads a directory with opendir and readdir, lets every subdirectory through (hidden ones only
 * for a "."-pattern), keeps the files that match a wildcard folded once into patterns, and returns
 * subdirectories and then files, each sorted case-blind. The entry type comes from d_type where
 * the directory gives it; otherwise fstatat supplies the type together with the size and time.
 * Entries whose type was given keep Unread details until ReadEntryDetails stats them. A failed
 * opendir or readdir returns German message lines and no entries.
 */
#include "ui/model/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/utf8.h"
#include "ui/model/fit_text.h"

namespace sora::ui {
namespace {

constexpr std::size_t kMessagePathCells = 66;

// DecodeUtf8 advances pos past each character it returns; the byte count is enough room to
// reserve.
std::u32string Folded(std::string_view text) {
    std::u32string folded;
    folded.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) folded.push_back(FoldCase(DecodeUtf8(text, pos)));
    return folded;
}

// Only blanks are trimmed here; a text of blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The "<=" also splits off the piece after a final ";". Empty pieces are dropped, so "*.txt;
// ;*.md" gives two patterns, and a blank wildcard gives none, which matches no file.
std::vector<std::string_view> Patterns(std::string_view wildcard) {
    std::vector<std::string_view> patterns;
    std::size_t start = 0;
    while (start <= wildcard.size()) {
        std::size_t end = wildcard.find(';', start);
        if (end == std::string_view::npos) end = wildcard.size();
        const std::string_view pattern = Trimmed(wildcard.substr(start, end - start));
        if (!pattern.empty()) patterns.push_back(pattern);
        start = end + 1;
    }
    return patterns;
}

// A set "[...]" at pattern[p] (just after the "["); advances p past its "]". Without a
// closing "]" the "[" is an ordinary character: the result is nullopt and p unchanged.
std::optional<bool> MatchSet(const std::u32string& pattern, std::size_t& p, char32_t c) {
    std::size_t i = p;
    // A set is negated by either "!" or "^" right after the "[".
    const bool negated = i < pattern.size() && (pattern[i] == U'!' || pattern[i] == U'^');
    if (negated) ++i;
    bool found = false;
    bool first = true;
    for (; i < pattern.size(); ++i) {
        // A "]" that comes first, right after "[" or "[!", is a member, as in "[]a]".
        if (pattern[i] == U']' && !first) {
            p = i + 1;
            return found != negated;
        }
        first = false;
        // A "-" between two characters makes a range of code points, compared after folding;
        // before the closing "]", as in "[a-]", it is an ordinary member.
        if (i + 2 < pattern.size() && pattern[i + 1] == U'-' && pattern[i + 2] != U']') {
            if (pattern[i] <= c && c <= pattern[i + 2]) found = true;
            i += 2;
        } else if (pattern[i] == c) {
            found = true;
        }
    }
    // Without a closing "]", p is left unchanged.
    return std::nullopt;
}

bool MatchPattern(const std::u32string& pattern, const std::u32string& name) {
    // Backtracking to the last "*" only: linear in practice, never exponential.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::u32string::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        // starP is the pattern position after the last "*", and starN is the name position from
        // which that "*" currently matches.
        if (p < pattern.size() && pattern[p] == U'*') {
            starP = ++p;
            starN = n;
            continue;
        }
        if (p < pattern.size()) {
            if (pattern[p] == U'?') {
                ++p;
                ++n;
                continue;
            }
            if (pattern[p] == U'[') {
                std::size_t after = p + 1;
                const std::optional<bool> inSet = MatchSet(pattern, after, name[n]);
                // A closed set that does not hold the character falls through to backtracking.
                if (inSet.has_value()) {
                    if (*inSet) {
                        p = after;
                        ++n;
                        continue;
                    }
                } else if (name[n] == U'[') {
                    ++p;
                    ++n;
                    continue;
                }
            } else if (pattern[p] == name[n]) {
                ++p;
                ++n;
                continue;
            }
        }
        // On a mismatch the last "*" takes one more character and the rest of the pattern is tried
        // again. For "*b" and "ab": "b" fails against "a", so the "*" takes "a", and "b" then
        // matches "b".
        if (starP == std::u32string::npos) return false;
        p = starP;
        n = ++starN;
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

bool IsHidden(std::string_view name) { return !name.empty() && name.front() == '.'; }

// The patterns of a wildcard, folded once for all the names of a directory.
class CompiledWildcard {
  public:
    explicit CompiledWildcard(std::string_view wildcard) {
        for (const std::string_view pattern : Patterns(wildcard)) {
            // One pattern that starts with "." lets hidden directories through as well.
            if (IsHidden(pattern)) showsHidden_ = true;
            patterns_.push_back({pattern == "*.*", IsHidden(pattern), Folded(pattern)});
        }
    }

    bool ShowsHidden() const { return showsHidden_; }

    bool Matches(std::string_view name) const {
        const bool hidden = IsHidden(name);
        std::u32string folded;
        for (const Pattern& pattern : patterns_) {
            // A hidden name is checked only against "."-patterns, before the "*.*" shortcut, so
            // "*.*" alone never lists ".profile".
            if (hidden && !pattern.hidden) continue;
            if (pattern.everything) return true;
            // The name is folded at most once, and only if a pattern actually needs matching.
            if (folded.empty()) folded = Folded(name);
            if (MatchPattern(pattern.folded, folded)) return true;
        }
        return false;
    }

  private:
    struct Pattern {
        bool everything;  // "*.*"
        bool hidden;      // starts with "."
        std::u32string folded;
    };
    std::vector<Pattern> patterns_;
    bool showsHidden_ = false;
};

// Lets unique_ptr close the directory on every return path.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

std::vector<std::string> UnreadableDirectory(const std::string& directory, int error) {
    return {"Das Verzeichnis", FitPathToCells(directory, kMessagePathCells),
            "kann nicht gelesen werden:", FileErrorText(error)};
}

// Sorts by NameLess with each name folded once, not once per comparison: a directory
// may hold a hundred thousand names.
void SortByName(std::vector<FileEntry>& entries) {
    // Each key pairs the folded name with the entry's index; equal folded names fall back to the
    // bytes of the name, as NameLess does.
    std::vector<std::pair<std::u32string, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) keys.emplace_back(Folded(entries[i].name), i);
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return entries[a.second].name < entries[b.second].name;
    });
    std::vector<FileEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys) sorted.push_back(std::move(entries[key.second]));
    entries = std::move(sorted);
}

void SetDetails(FileEntry& entry, const struct stat& info) {
    entry.details = EntryDetails::Known;
    // The size of a directory is shown as 0.
    entry.size = entry.directory ? 0 : static_cast<std::uint64_t>(info.st_size);
    entry.modified = static_cast<std::int64_t>(info.st_mtime);
}

FileEntry EntryOf(std::string name, bool directory) {
    FileEntry entry;
    entry.name = std::move(name);
    entry.directory = directory;
    return entry;
}

}  // namespace

char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // Latin-1 capitals À to Þ, but not the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    return c;
}

// "apfel" sorts before "Birne" although "B" is the smaller byte; "A" and "a" fold alike, so the
// bytes put "A" first.
bool NameLess(std::string_view a, std::string_view b) {
    const std::u32string foldedA = Folded(a);
    const std::u32string foldedB = Folded(b);
    if (foldedA != foldedB) return foldedA < foldedB;
    return a < b;
}

// Compiles the wildcard on every call; ListDirectory compiles it once for the whole directory.
bool MatchesWildcard(std::string_view name, std::string_view wildcard) {
    return CompiledWildcard(wildcard).Matches(name);
}

bool ReadEntryDetails(const std::string& directory, FileEntry& entry) {
    if (entry.details == EntryDetails::Unread) {
        // Marked Unavailable before the stat, so a failure is not retried: the status is read at
        // most once per entry.
        entry.details = EntryDetails::Unavailable;
        // At "/" this avoids a "//name" path.
        const std::string path = directory == "/" ? "/" + entry.name : directory + "/" + entry.name;
        struct stat info {};
        // stat follows a link; for a broken link, lstat gives the details of the link itself.
        if (::stat(path.c_str(), &info) == 0 || ::lstat(path.c_str(), &info) == 0) {
            SetDetails(entry, info);
        }
    }
    return entry.details == EntryDetails::Known;
}

DirectoryListing ListDirectory(const std::string& directory, std::string_view wildcard) {
    DirectoryListing listing;
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
    if (!dir) {
        listing.error = UnreadableDirectory(directory, errno);
        return listing;
    }
    const int fd = ::dirfd(dir.get());
    const CompiledWildcard filter(wildcard);
    std::vector<FileEntry> directories;
    std::vector<FileEntry> files;
    for (;;) {
        // readdir returns null both at the end and on an error; only a reset errno tells the two
        // apart.
        errno = 0;
        const dirent* item = ::readdir(dir.get());
        if (item == nullptr) {
            if (errno != 0) {
                listing.error = UnreadableDirectory(directory, errno);
                return listing;
            }
            break;
        }
        const std::string_view name = item->d_name;
        if (name == "." || name == "..") continue;
        // The type the directory gives saves a status call per entry; links and file
        // systems that do not give it need one.
        bool isDirectory = item->d_type == DT_DIR;
        // Any other d_type, such as a link or an unknown type, needs a status call.
        const bool typeKnown = isDirectory || item->d_type == DT_REG;
        struct stat info {};
        if (!typeKnown) {
            // Following links first lists a link to a directory as a directory; a broken link is
            // kept through lstat as a non-directory.
            if (::fstatat(fd, item->d_name, &info, 0) != 0 &&
                ::fstatat(fd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                continue;  // gone since it was read
            }
            isDirectory = S_ISDIR(info.st_mode);
        }
        // Subdirectories skip the wildcard and are dropped only when hidden without a "."-pattern;
        // files must match.
        if (isDirectory ? IsHidden(name) && !filter.ShowsHidden() : !filter.Matches(name)) {
            continue;
        }
        FileEntry entry = EntryOf(std::string(name), isDirectory);
        // The status read above already holds the size and time, so this entry needs no later
        // call.
        if (!typeKnown) SetDetails(entry, info);
        (isDirectory ? directories : files).push_back(std::move(entry));
    }
    SortByName(directories);
    SortByName(files);

    // ".." is added after sorting so that it leads; "/" gets none.
    if (directory != "/") listing.entries.push_back(EntryOf("..", true));
    listing.entries.reserve(listing.entries.size() + directories.size() + files.size());
    std::move(directories.begin(), directories.end(), std::back_inserter(listing.entries));
    std::move(files.begin(), files.end(), std::back_inserter(listing.entries));
    return listing;
}

}  // namespace sora::ui
