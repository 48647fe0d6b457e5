/*
 * Parses the bytes of a symbol file into categories and symbols, and looks symbols up by name or
 * by the key that a text starts with. Read takes the contents line by line: a header opens a
 * category or a symbol, and element lines add to the symbol opened last. The deques own all that
 * was read, while the maps only point into them; appending to a deque leaves those pointers good.
 * For the same reason Clear empties the maps before the deques.
 */
#include "drawing2d/symbols/symbol_library.h"

#include "platform/foundation/format.h"

#include <algorithm>
#include <ranges>

namespace {

template <class Entry>
Entry ParseHeader(const EString& line)
{
    // The marker in front is skipped. In "*FLAT,Flatness" the comma is at 5, so the name is the 4
    // characters from 1 on and the description starts at 6.
    const int comma = line.Find(",");
    return {.name = comma < 0 ? line.Mid(1) : line.Mid(1, comma - 1), .description = line.Mid(comma + 1)};
}

template <class Entry>
Entry* Find(const NameMap<Entry>& entries, std::wstring_view name)
{
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : nullptr;
}

// Some editors put a byte-order mark before a text, and old ones an end-of-file mark after it.
std::string_view WithoutEditorMarks(std::string_view contents)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr char kEndOfFile = '\x1A';
    if (contents.starts_with(kByteOrderMark))
        contents.remove_prefix(kByteOrderMark.size());
    return contents.substr(0, contents.find(kEndOfFile));
}

} // namespace

SymbolDefinition SymbolDefinition::FromHeader(const EString& line)
{
    return ParseHeader<SymbolDefinition>(line);
}
SymbolCategory SymbolCategory::FromHeader(const EString& line) { return ParseHeader<SymbolCategory>(line); }

SymbolSize SymbolDefinition::GetSize() const
{
    mgBBox_c box;
    for (const auto& element : elements) {
        const mgBBox_c extents = element->GetExtents();
        box.extend(extents.low);
        box.extend(extents.high);
    }
    return {box.width(), box.depth()};
}

bool SymbolCategory::AddSymbol(SymbolDefinition& symbol)
{
    // The first symbol of a name wins. A later one stays in the deque of its library, where it
    // still collects its own element lines.
    return symbols.try_emplace(symbol.name.GetAsWide(), &symbol).second;
}

bool SymbolLibrary::AddCategory(SymbolCategory& category)
{
    return categories.try_emplace(category.name.GetAsWide(), &category).second;
}

bool SymbolLibrary::Read(std::string_view contents)
{
    Clear();
    bool valid = true;
    // The &= does not short-circuit, so the lines after an unknown one are read as well.
    for (const auto line : std::views::split(WithoutEditorMarks(contents), '\n'))
        valid &= ReadLine(EString(std::string_view(line.begin(), line.end())).Trim());
    return valid;
}

bool SymbolLibrary::ReadLine(const EString& line)
{
    if (line.IsEmpty())
        return true;

    switch (line.GetAsWide().front()) {
    case L';':
        return true;
    case L'#':
        AddCategory(m_allCategories.emplace_back(SymbolCategory::FromHeader(line)));
        return true;
    case L'*':
        BeginSymbol(line);
        return true;
    case L'A':
        // An element ahead of the first symbol is dropped, and so is one that cannot be parsed.
        // Neither makes the file invalid.
        if (auto element = SymbolElement::Parse(line); element && !m_allSymbols.empty())
            m_allSymbols.back().elements.push_back(std::move(element));
        return true;
    default:
        return false;
    }
}

void SymbolLibrary::BeginSymbol(const EString& header)
{
    SymbolDefinition& symbol = m_allSymbols.emplace_back(SymbolDefinition::FromHeader(header));
    // A symbol ahead of the first category is kept, so that its elements do not land in the symbol
    // before it, but no map leads to it.
    if (m_allCategories.empty())
        return;
    SymbolCategory& category = m_allCategories.back();
    category.AddSymbol(symbol);
    symbolsByKey.try_emplace(LoadEString("<%s-%s>", category.name, symbol.name).GetAsWide(), &symbol);
}

void SymbolLibrary::Clear()
{
    symbolsByKey.clear();
    categories.clear();
    m_allCategories.clear();
    m_allSymbols.clear();
}

const SymbolDefinition* SymbolLibrary::FindSymbol(std::wstring_view category, std::wstring_view name) const
{
    const SymbolCategory* found = Find(categories, category);
    return found ? Find(found->symbols, name) : nullptr;
}

std::wstring_view SymbolLibrary::KeyAtStartOf(std::wstring_view text) const
{
    // A name may hold ">", so a key's end cannot be told from the text alone.
    for (std::size_t length = 1; length <= text.size(); ++length) {
        // With the keys "<A-B>" and "<A-C>" and the text "<A-C>x", the start "<" yields "<A-B>",
        // which agrees for 3 characters. The next start is therefore "<A-C", which yields "<A-C>",
        // and that is the match.
        const std::wstring_view start = text.substr(0, length);
        // A string sorts before its own extensions, so of several keys that begin the text the
        // shortest is met first.
        const auto candidate = symbolsByKey.lower_bound(start);
        if (candidate == symbolsByKey.end() || !candidate->first.starts_with(start))
            break;
        if (text.starts_with(candidate->first))
            return text.substr(0, candidate->first.size());
        // The candidate stays the same for as long as the text agrees with it.
        length = std::ranges::mismatch(text, candidate->first).in1 - text.begin();
    }
    return {};
}

SymbolLibrary& GetSymbolLibrary()
{
    static SymbolLibrary library;
    return library;
}
