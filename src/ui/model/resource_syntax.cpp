/*
 * Splits one line into tokens in a single left-to-right scan, and reads numbers from unquoted
 * tokens.
 */
#include "ui/model/resource_syntax.h"

#include <cctype>

namespace sora::ui {
namespace {

// Only space and tab separate tokens.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::vector<ResourceToken>> TokenizeResourceLine(std::string_view line) {
    std::vector<ResourceToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // A "#" between tokens ends the line; inside a quoted text it is kept as text.
        if (line[i] == '#') break;
        ResourceToken token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    token.text.push_back(c);
                    continue;
                }
                // A backslash as the last character leaves the text unclosed.
                if (i == line.size()) return std::nullopt;
                const char escaped = line[i++];
                if (escaped == 'n') {
                    token.text.push_back('\n');
                } else if (escaped == '"' || escaped == '\\') {
                    token.text.push_back(escaped);
                } else {
                    return std::nullopt;
                }
            }
            if (!closed) return std::nullopt;
        } else {
            // A word also ends at "#" or at a quote, so a"b" gives the word a and the quoted text
            // b.
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#' && line[i] != '"') {
                token.text.push_back(line[i++]);
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<std::uint32_t> ParseResourceNumber(const ResourceToken& token, std::uint32_t max) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    std::string_view digits = token.text;
    int base = 10;
    // "0x" alone is not taken as a prefix; it then fails on the "x".
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto u = static_cast<unsigned char>(c);
        int digit;
        if (std::isdigit(u)) {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(u)) {
            // Reached only after isxdigit, so letters a to f in either case map to 10 to 15.
            digit = std::tolower(u) - 'a' + 10;
        } else {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checking against max after every digit keeps the 64-bit value from overflowing, since it
        // never exceeds max times 16 plus 15. Example: "0x1F" gives 1, then 1 * 16 + 15 = 31.
        if (value > max) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace sora::ui
