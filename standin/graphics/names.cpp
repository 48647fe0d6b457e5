/*
 * Compares, hashes and orders names without regard to case, matches wildcards, and splits option
 * lists. Equality, hash and order share one folding of letters, so names that are equal also hash
 * alike and fall together in a map. ParseOptions cuts off a name at a time and leaves the value
 * after it to TakeValue, which knows about quotes and parentheses.
 */
#include "standin/graphics/names.h"

#include <algorithm>
#include <cstdint>

namespace standin {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kQuotes = "`'\"";

// Folds A to Z alone; other bytes, such as those of UTF-8 sequences, stay as they are.
unsigned char Folded(char character)
{
    return static_cast<unsigned char>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a'
                                                                           : character);
}

// Takes one value off the text, with the comma that ends it.
std::string_view TakeValue(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const bool opensQuote = !text.empty() && kQuotes.find(text.front()) != std::string_view::npos;
    const std::size_t closingQuote = opensQuote ? text.find(text.front(), 1) : std::string_view::npos;

    // The search for the comma starts behind a closed quotation, so commas inside it do not count.
    // A quote that is never closed is ordinary text.
    std::size_t end = closingQuote == std::string_view::npos ? 0 : closingQuote + 1;
    // A comma within parentheses belongs to the value: "(a,b),c" gives "(a,b)".
    for (std::ptrdiff_t depth = 0; end < text.size() && (text[end] != ',' || depth > 0); ++end)
        depth += (text[end] == '(') - (text[end] == ')');

    const std::string_view value = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    // The quotes come off only when they enclose the whole value; with more text after the closing
    // one, they stay.
    return opensQuote && closingQuote == value.size() - 1 ? value.substr(1, value.size() - 2) : value;
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return x == y || Folded(x) == Folded(y); });
}

bool MatchesWildcards(std::string_view name, std::string_view pattern)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return EqualsNoCase(name, pattern);
    if (!EqualsNoCase(name.substr(0, star), pattern.substr(0, star)))
        return false;
    // The star takes ever more characters, starting with none. For "abc" and "a*c", the rest "bc"
    // fails against "c", and then "c" matches.
    for (std::size_t rest = star; rest <= name.size(); ++rest) {
        if (MatchesWildcards(name.substr(rest), pattern.substr(star + 1)))
            return true;
    }
    return false;
}

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // In blank text nothing is found, and npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::size_t HashNoCase(std::string_view name)
{
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (const char character : name)
        hash = (hash ^ Folded(character)) * 0x100000001b3;
    return hash ^ hash >> 32; // Tables use the low bits, which are the least well mixed.
}

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const
{
    return std::ranges::lexicographical_compare(a, b, {}, Folded, Folded);
}

void ParseOptions(std::string_view text, Options& options)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("=,"), text.size());
        const std::string_view name = Trimmed(text.substr(0, end));
        // Must be read before the separator is removed. A name without "=" gets an empty value.
        const bool hasValue = text.substr(end).starts_with('=');
        text.remove_prefix(std::min(end + 1, text.size()));

        const std::string_view value = hasValue ? TakeValue(text) : std::string_view();
        // A repeated name takes the later value but keeps the spelling that it first had in the
        // map.
        if (!name.empty())
            options[std::string(name)] = value;
    }
}

} // namespace standin
