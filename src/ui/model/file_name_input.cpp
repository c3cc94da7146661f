/*
 * Interprets the file dialog's name line as nothing, a filter, a change of directory or a file,
 * working only on the text apart from one isDirectory question. ResolvePath builds an absolute
 * path by stacking path parts, starting from home, the dialog's directory or the root;
 * InterpretFileInput trims blanks and tabs, splits a wildcard off at the last "/" and otherwise
 * resolves the whole text.
 */
#include "ui/model/file_name_input.h"

#include <vector>

namespace sora::ui {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string JoinAbsolute(const std::vector<std::string_view>& parts) {
    // No parts left means the root.
    if (parts.empty()) return "/";
    std::string path;
    for (const std::string_view part : parts) {
        path += '/';
        path += part;
    }
    return path;
}

// The views point into path, which must outlive parts. Empty parts from "//" and "." are skipped,
// and ".." never climbs above the root: "/../x" gives "/x".
void AppendParts(std::string_view path, std::vector<std::string_view>& parts) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
}

}  // namespace

std::string ResolvePath(std::string_view path, const std::string& directory,
                        const std::string& home) {
    std::vector<std::string_view> parts;
    // Only "~" or "~/..." count; "~name" stays a relative name. After the "~" is removed, "" or
    // "/..." remains to be appended.
    if (!home.empty() && (path == "~" || path.substr(0, 2) == "~/")) {
        AppendParts(home, parts);
        path.remove_prefix(1);
    } else if (path.empty() || path.front() != '/') {
        AppendParts(directory, parts);
    }
    AppendParts(path, parts);
    // With directory "/home/a", "../b/./c" stacks home and a, pops a, then adds b and c:
    // "/home/b/c".
    return JoinAbsolute(parts);
}

std::string ParentOf(const std::string& absolutePath) {
    const auto slash = absolutePath.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return absolutePath.substr(0, slash);
}

FileInput InterpretFileInput(std::string_view text, const std::string& directory,
                             const std::string& home,
                             const std::function<bool(const std::string&)>& isDirectory) {
    FileInput input;
    text = Trimmed(text);
    if (text.empty()) return input;
    // Only "*" or "?" make a filter; a text with "[" alone is taken as a name.
    if (text.find_first_of("*?") != std::string_view::npos) {
        // A directory may come before the patterns: "texte/*.txt".
        const auto slash = text.find_last_of('/');
        input.kind = FileInputKind::Filter;
        input.wildcard =
            std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
        input.directory = slash == std::string_view::npos
                              ? ResolvePath(".", directory, home)
                              : ResolvePath(text.substr(0, slash + 1), directory, home);
        if (input.wildcard.empty()) input.wildcard = "*.*";
        return input;
    }
    const std::string path = ResolvePath(text, directory, home);
    // A trailing "/" makes a directory change without asking isDirectory, even for a path that
    // does not exist.
    if (text.back() == '/' || isDirectory(path)) {
        input.kind = FileInputKind::Directory;
        input.directory = path;
    } else {
        input.kind = FileInputKind::File;
        input.fullName = path;
    }
    return input;
}

}  // namespace sora::ui
