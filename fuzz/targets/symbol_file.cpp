// A symbol file: read as the viewer's library, and each of its symbols drawn in every way there is.
#include "drawing2d/symbols/symbol_library.h"
#include "fuzz/support/target.h"
#include "fuzz/support/watched_viewer.h"
#include "standin/reader/packing.h"
#include "tests/support/folders.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr int kTextBlock = 7;
constexpr int kSymbol = 19;

// Reads the file into a library of its own, just to learn what it holds. Each key becomes the text
// of a text block, and each symbol of a category becomes an item with both names.
std::string DrawingWithSymbolsOf(std::string_view file)
{
    SymbolLibrary library;
    library.Read(file);

    Json items = Json::array();
    for (const auto& [key, symbol] : library.symbolsByKey)
        items.push_back({{"type", kTextBlock}, {"payload", {{"text", EString(key).GetAsUTF8()}}}});
    for (const auto& [categoryName, category] : library.categories) {
        for (const auto& [name, symbol] : category->symbols) {
            const Json payload = {{"categoryName", category->name.GetAsUTF8()},
                                  {"symbolName", symbol->name.GetAsUTF8()},
                                  {"size", 0.01}};
            items.push_back({{"type", kSymbol}, {"payload", payload}});
        }
    }
    Json drawing;
    // Indexing a null value creates it: the names make objects, and the 0 makes an array with one
    // sheet. Without symbols, the items are an empty array.
    drawing["drawingData"]["sheets"][0]["bucket"]["data"]["firstItems"] = items;
    return drawing.dump();
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    const std::string_view file = TextOf(data, size);

    WatchedViewer viewer;
    viewer.options.symbolFile = {.path = folder.Write("input.sym", file)};
    // The file has the same path for each input, so the symbols of the last one are dropped before
    // the drawing is opened.
    GetSymbolLibrary().Clear();
    viewer.Open(WriteDocumentFile({{standin::kDisplayListsStream, Bytes(DrawingWithSymbolsOf(file))}}));
    return 0;
}
