#include "addin/import/reader_session.h"

QXXDLReader_FileLoadResult ReadDisplayListFile(DisplayListDocument& doc, const EString& path,
                                               EDocument& document, ImportProgress* progress)
{
    using enum QXXDLReader_FileLoadResult;
    doc.callbacks = std::make_unique<ReaderCallbacks>(document, progress);

    std::uint32_t errorCode = 0;
    if (const QXXDLReader_FileLoadResult result = doc.ReadFile(path.GetAsWide(), errorCode); result != Ok)
        return result;

    return Ok;
}
