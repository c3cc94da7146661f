#pragma once
// What the text typed into the file dialog's name line means, decided without touching
// anything but the question whether a path is a directory.
#include <functional>
#include <string>
#include <string_view>

namespace sora::ui {

enum class FileInputKind {
    Nothing,    // blank text
    Filter,     // a wildcard (it holds "*" or "?"): list directory with it
    Directory,  // an existing directory or a text ending in "/": change into directory
    File,       // the name of a file: fullName
};

struct FileInput {
    FileInputKind kind = FileInputKind::Nothing;
    std::string directory;  // Filter, Directory: absolute, "." and ".." resolved
    std::string wildcard;   // Filter: the patterns after the last "/"
    std::string fullName;   // File: absolute, "." and ".." resolved
};

// The path as an absolute one: relative to directory, "~" and "~/..." relative to home
// (when home is not empty); "." and ".." are resolved by name and repeated "/" merged.
std::string ResolvePath(std::string_view path, const std::string& directory,
                        const std::string& home);

// text: what was typed (blanks around it do not count); directory: the dialog's
// directory (absolute); isDirectory: whether an absolute path names a directory.
FileInput InterpretFileInput(std::string_view text, const std::string& directory,
                             const std::string& home,
                             const std::function<bool(const std::string&)>& isDirectory);

// The directory part of an absolute path ("/" for "/name").
std::string ParentOf(const std::string& absolutePath);

}  // namespace sora::ui
