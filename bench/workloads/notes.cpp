// Many notes, each wrapped and with symbols of a large library in it.
#include "bench/workload.h"
#include "drawing2d/items/item_walk.h"
#include "drawing2d/symbols/symbol_library.h"
#include "platform/foundation/format.h"
#include "platform/reader/item_records.h"

namespace {

constexpr int kCategoryCount = 20;
constexpr int kSymbolsPerCategory = 50;

std::string LibraryFile()
{
    // The file holds 20 groups of 50 symbols. Symbol names repeat from group to group, so SIGN0 is
    // only told apart by the group named with it.
    std::string file;
    for (int category = 0; category < kCategoryCount; ++category) {
        file += "#GROUP" + std::to_string(category) + ",A category\n";
        for (int symbol = 0; symbol < kSymbolsPerCategory; ++symbol)
            file += "*SIGN" + std::to_string(symbol) + ",A symbol\nA,CIRCLE 0.5,0.5,0.5\nA,LINE 0,0,1,1\n";
    }
    return file;
}

TextBlockRecord Note(int number)
{
    // The remainder picks the group and the quotient the symbol: note 23 asks for GROUP3-SIGN1.
    // The pairs repeat after 1'000 notes, so 20'000 notes use each symbol 20 times.
    const EString text =
        LoadEString("%d. DRILL <GROUP%d-SIGN%d>8.5 THROUGH AND BREAK ALL SHARP EDGES", number,
                    number % kCategoryCount, number / kCategoryCount % kSymbolsPerCategory);
    return {.anchor = {0, number * 0.01, 0}, .boxMode = 1, .boxWidth = 0.1, .text = text.GetAsWide()};
}

Job Notes(int noteCount)
{
    // The build step shares ownership of this list, which is filled once here, so making the
    // records is no part of drawing them.
    const auto items = std::make_shared<DisplayItemList>();
    items->push_back(
        {DIT_Font, std::make_shared<FontRecord>(FontRecord{.height = 0.0035, .faceName = L"Arial"})});
    for (int number = 0; number < noteCount; ++number)
        items->push_back({DIT_TextBlock, std::make_shared<TextBlockRecord>(Note(number))});

    // The library is read during set-up, apart from the build step, which draws notes that name
    // its symbols.
    return {.setUp = [](EDocument&) { GetSymbolLibrary().Read(LibraryFile()); },
            .build =
                [items](standin::Document& document) {
                    DrawDisplayItemList(*items, nullptr, nullptr, {}, /*fromViewBucket=*/false,
                                        document.GetHoopsView());
                }};
}

const WorkloadRegistration
    kNotes({.name = "notes", .largeSize = 20'000, .unit = "text blocks", .maxGrowth = 15, .prepare = Notes});

} // namespace
