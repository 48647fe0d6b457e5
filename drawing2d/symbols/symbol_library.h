// The symbols that annotations name but do not draw, as read from a symbol file.
// resources/GTOL.SYM opens with a description of the format.
#pragma once

#include "drawing2d/symbols/symbol_elements.h"

#include <deque>
#include <map>
#include <vector>

/// Can be searched with a piece of a text, without copying it.
template <class Entry>
using NameMap = std::map<std::wstring, Entry*, std::less<>>;

struct SymbolSize {
    double width = 0;
    double height = 0;
};

struct SymbolDefinition {
    /// From a line such as "*FLAT,Flatness".
    static SymbolDefinition FromHeader(const EString& line);

    /// In symbol units. It reaches from the origin, also where the elements do not.
    SymbolSize GetSize() const;

    EString name;
    EString description;
    std::vector<std::unique_ptr<SymbolElement>> elements;
};

struct SymbolCategory {
    /// From a line such as "#GTOL,Geometric tolerances".
    static SymbolCategory FromHeader(const EString& line);

    /// False, and nothing is filed, when the name is taken.
    bool AddSymbol(SymbolDefinition& symbol);

    EString name;
    EString description;
    NameMap<SymbolDefinition> symbols;
};

class SymbolLibrary {
public:
    /// Replaces the symbols with those of a file's bytes. False when it had lines of an unknown kind, which
    /// are passed over.
    bool Read(std::string_view contents);
    /// The path stays.
    void Clear();
    /// False, and nothing is filed, when the name is taken.
    bool AddCategory(SymbolCategory& category);

    /// Null when there is none.
    const SymbolDefinition* FindSymbol(std::wstring_view category, std::wstring_view name) const;
    /// The shortest key that the text begins with; empty when there is none.
    std::wstring_view KeyAtStartOf(std::wstring_view text) const;

    NameMap<SymbolDefinition> symbolsByKey; ///< By "<category-symbol>", as texts name them.
    NameMap<SymbolCategory> categories;
    EString path;         ///< Of the file that was last opened or tried.
    EString acceptedPath; ///< Of the last file that was read whole and accepted; empty after a refusal.

private:
    bool ReadLine(const EString& line);
    void BeginSymbol(const EString& header);

    // All that was read, filed or not. The last of each is the one that further lines add to.
    std::deque<SymbolCategory> m_allCategories;
    std::deque<SymbolDefinition> m_allSymbols;
};

/// The one library of the process, empty until the first import.
SymbolLibrary& GetSymbolLibrary();
