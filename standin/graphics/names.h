// The graphics kit's rules for text: names that ignore case, wildcards, and lists of options.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace standin {

bool EqualsNoCase(std::string_view a, std::string_view b);
std::size_t HashNoCase(std::string_view name);
bool MatchesWildcards(std::string_view name, std::string_view pattern);
std::string_view Trimmed(std::string_view text);

struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

using Options = std::map<std::string, std::string, NoCaseLess>;

/// Adds "name = value, name, name = `a, b`" to the options. Any text is accepted.
void ParseOptions(std::string_view text, Options& options);

} // namespace standin
