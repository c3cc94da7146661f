#pragma once
// The line syntax of the resource file: a statement is one line of words and quoted texts;
// "#" outside a quoted text starts a comment. Quoted texts know the escapes \" \\ and \n.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sora::ui {

struct ResourceToken {
    std::string text;
    bool quoted = false;
};

struct ResourceStatement {
    std::vector<ResourceToken> tokens;  // never empty

    const std::string& Keyword() const { return tokens.front().text; }
    std::size_t ArgumentCount() const { return tokens.size() - 1; }
};

// The tokens of a line; an empty vector for a blank or comment line; nullopt when a quoted
// text is not closed or holds an unknown escape.
std::optional<std::vector<ResourceToken>> TokenizeResourceLine(std::string_view line);

// A non-negative whole number, decimal or hexadecimal with "0x"; nullopt when the word is
// not one or exceeds max.
std::optional<std::uint32_t> ParseResourceNumber(const ResourceToken& token, std::uint32_t max);

}  // namespace sora::ui
