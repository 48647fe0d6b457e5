// The reader's road through a document: the container, its version, then the display lists.
#include "platform/reader/callbacks.h"
#include "platform/reader/document.h"
#include "platform/reader/storage.h"
#include "standin/foundation/disk.h"
#include "standin/reader/container.h"
#include "standin/reader/decoding/document.h"

namespace standin {
namespace {

using Result = QXXDLReader_FileLoadResult;
using enum suFileStorage::Access;
using enum suFileStorage::Item;

constexpr int kOldestVersion = 1000;
// Newer versions are not refused outright: CheckAccess lets the callbacks decide.
constexpr int kSupportedVersion = 13000;

void ReportProgress(float fraction)
{
    if (QXDL_Callbacks* callbacks = GetQXDL_Callbacks())
        callbacks->ReportProgress(fraction);
}

// Runs before anything else is read, and its first failing test decides the result.
Result CheckAccess(suFileStorage& storage)
{
    // The mere presence of this stream refuses the document; its content is not read.
    if (storage.openItem(Read, L"Protection", Stream))
        return Result::Protected;

    const int version = storage.loadDLVersion();
    // Version 0 means that no storage names a version, and such a document is let through. A
    // version of 999 is obsolete, while 1000 is accepted.
    if (version != 0 && version < kOldestVersion)
        return Result::ObsoleteVersion;
    QXDL_Callbacks* callbacks = GetQXDL_Callbacks();
    // Version 13000 passes without a question. For 13001 the callbacks are asked, and without
    // callbacks the answer is no.
    if (version > kSupportedVersion &&
        !(callbacks && callbacks->OnFutureVersionFile(version, kSupportedVersion)))
        return Result::FutureVersion;
    return Result::Ok;
}

Result ReadDisplayLists(suFileStorage& storage, CDispListsDoc& document)
{
    if (!storage.openItem(Read, L"Contents", Storage) || !storage.openItem(Read, L"DisplayLists", Stream))
        return Result::NoDisplayLists;
    CByteArray text(storage.getUncompressedStreamSize());
    storage.getArchive().Read(text);
    // The text is in a buffer of its own by now, so the stream and its storage can be closed
    // before the parsing.
    storage.closeStorage();
    ReportProgress(0.25F);

    JsonNode::Parse(text, [&](const JsonNode& top) {
        // The step from 0.25 to 0.75 is the parsing of the text; the rest is the decoding into the
        // document.
        ReportProgress(0.75F);
        Decode(top, document);
    });
    ReportProgress(1);
    return Result::Ok;
}

Result ReadDocument(const CString& file, CDispListsDoc& document)
{
    // The manager owns the storage and keeps it open after this function returns, until it is told
    // to close it.
    suFileStorage* storage = QXDLSTGOpenManger::Get().open(file);
    // Asking for zero bytes just tests whether the file can be read, which tells a foreign file
    // from one that is missing or locked.
    if (!storage)
        return ReadWholeFile(file, 0) ? Result::NotADocument : Result::CannotOpen;

    try {
        if (const Result access = CheckAccess(*storage); access != Result::Ok)
            return access;
        // The callbacks see the storage after the access checks and before the display lists are
        // read, so a refused document does not reach them.
        if (QXDL_Callbacks* callbacks = GetQXDL_Callbacks())
            callbacks->OnStorageOpened(*storage);
        return ReadDisplayLists(*storage, document);
    } catch (const StreamTooLargeError&) {
        return Result::TooLarge;
    } catch (const CFileException&) {
        return Result::DamagedStorage;
    } catch (const DecodingError&) {
        return Result::BadDisplayLists;
    }
}

} // namespace
} // namespace standin

// Sets errorCode on failure alone, so the caller must give it a starting value. EndProgress
// follows success and failure alike.
QXXDLReader_FileLoadResult CDispListsDoc::ReadFile(const CString& file, std::uint32_t& errorCode)
{
    path = file;
    standin::ReportProgress(0);
    const QXXDLReader_FileLoadResult result = standin::ReadDocument(file, *this);
    if (result != QXXDLReader_FileLoadResult::Ok)
        errorCode = static_cast<std::uint32_t>(result);
    if (QXDL_Callbacks* callbacks = GetQXDL_Callbacks())
        callbacks->EndProgress();
    return result;
}
