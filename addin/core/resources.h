// The satellite module, and the texts in it.
#pragma once

#include "platform/foundation/format.h"

/// Null when the satellite module could not be loaded.
inline ModuleHandle g_resourceModule = nullptr;

enum class StringId {
    CannotOpen = 1,
    FutureVersion = 2,
    FilterAllDocuments = 3,
    Damaged = 4,
    NoDisplayLists = 5,
    ObsoleteVersion = 6,
    BadOleItems = 7,
    UnexpectedError = 8,
    DrawingViewName = 10,
    SheetName = 11,
    SheetFormatName = 12,
    TooLarge = 13,
    SymbolLibraryMissing = 14,
    Reading = 16,
    FilterTemplates = 17,
    AskDefaultForMissingSymbols = 20,
    AskDefaultForInvalidSymbols = 21,
    FilterParts = 22,
    FilterAssemblies = 23,
    FilterDrawings = 24,
    StaleWatermark = 26,
    RefreshWatermark = 27,
    Protected = 1036,
    CopyOf = 1039,
    NumberedCopyOf = 1040,
    InUse = 1100,
    SaveFailed = 1101,
    SaveNoRoom = 1102,
    SaveNoRoomInPlace = 1103,
    SaveLaterVersion = 1104,
    SaveMarkupNotLoaded = 1105,
    SaveNoModelSegment = 1106,
    SaveInUse = 1107,
    SaveFolderNotWritable = 1108,
    SaveFileNotWritable = 1109,
    SaveNoRoomForChanges = 1110,
};

/// The text, with the values formatted into it.
template <class... Values>
EString LoadText(StringId id, const Values&... values)
{
    return LoadEString(static_cast<int>(id), g_resourceModule, values...);
}
