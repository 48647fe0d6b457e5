/*
 * Chooses the warning that lies over a scene while its document opens, by comparing two 16-bit
 * stamps from the storage. AddOpeningWatermarks runs first: differing stamps bring the stale
 * warning, otherwise the refresh warning may follow. What it leaves in stampState and
 * watermarkState decides whether AddDeferredRefreshWatermark, called after the read, still has
 * something to show.
 */
#include "addin/import/watermarks.h"

#include "addin/core/resources.h"
#include "addin/core/scope_exit.h"
#include "platform/classlib/exceptions.h"
#include "platform/reader/storage.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/document.h"
#include "platform/viewer/file_io.h"
#include "platform/viewer/options.h"

namespace {

using enum suFileStorage::Access;
using enum suFileStorage::Item;

constexpr const char* kOpeningTag = "t_Opening_Files";

// A stamp that cannot be read counts as a missing one, and the storage is left as it was found.
template <class Step>
std::uint16_t ReadStamp(Step step)
{
    try {
        return step();
    } catch (const CException&) {
        return 0;
    }
}

std::uint16_t ReadUpdateStamp(suFileStorage& storage)
{
    const EString storageName = LoadEString("_DL_VERSION_%d", storage.loadDLVersion());
    if (!storage.openItem(Read, storageName.GetAsWide(), Storage))
        return 0;
    // Made only once the storage is open, so a failed open closes nothing. It also runs when the
    // archive throws.
    const ScopeExit close([&] {
        storage.closeStream();
        storage.closeStorage();
    });
    std::uint16_t stamp = 0;
    if (storage.openItem(Read, L"DLUpdateStamp", Stream) &&
        storage.getUncompressedStreamSize() >= sizeof stamp)
        storage.getArchive() >> stamp;
    return stamp;
}

std::uint16_t ReadModelStamp(suFileStorage& storage)
{
    constexpr std::uint64_t kSizeWithoutStamps = 8;
    const ScopeExit closeStream([&] { storage.closeStream(); });
    std::uint32_t skipped = 0;
    std::uint16_t stamp = 0;
    // A stream of exactly 8 bytes still gives 0. In a longer one the stamp is the 16-bit value
    // behind the first 32-bit value.
    if (storage.openItem(Read, L"ModelStamps", Stream) &&
        storage.getUncompressedStreamSize() > kSizeWithoutStamps)
        storage.getArchive() >> skipped >> stamp;
    return stamp;
}

bool AreStale(const DisplayListStamps& stamps)
{
    // Only inequality counts, not which is greater: 6 against 7 is stale and so is 8 against 7,
    // but 0 against 7 is not, as one stamp is missing.
    return stamps.displayListStamp != 0 && stamps.modelStamp != 0 &&
           stamps.displayListStamp != stamps.modelStamp;
}

void ShowNewWatermark(EDocument& document, StringId text)
{
    AddDocumentWatermark(document, LoadText(text), kOpeningTag);
    HoopsUtils::ShowWatermark(document.Scene().GetDBSegment(), true);
}

void AddRefreshWatermark(EDocument& document, WatermarkState& state)
{
    // AfterRead matches neither branch, and stays as it is for AddDeferredRefreshWatermark to
    // find.
    if (state == WatermarkState::ShowNow) {
        ShowNewWatermark(document, StringId::RefreshWatermark);
        state = WatermarkState::Shown;
    } else if (state != WatermarkState::AfterRead) {
        AddDocumentWatermark(document, LoadText(StringId::RefreshWatermark), kOpeningTag);
        HoopsUtils::ToggleWatermark(document.Scene().GetDBSegment());
    }
}

} // namespace

DisplayListStamps ReadDisplayListStamps(suFileStorage& storage)
{
    // Each stamp has its own guard, so a failure in one does not cost the other.
    return {.displayListStamp = ReadStamp([&] { return ReadUpdateStamp(storage); }),
            .modelStamp = ReadStamp([&] { return ReadModelStamp(storage); })};
}

void AddDocumentWatermark(EDocument& document, const EString& text, const EString& tag)
{
    HoopsUtils::AddWatermark(document.Scene().GetDBSegment(), text, tag);
}

void AddOpeningWatermarks(EDocument& document, suFileStorage& storage)
{
    EI_FileIO_Doc* file = EI_FileIO_Doc::Get(document);
    if (AreStale(ReadDisplayListStamps(storage))) {
        ShowNewWatermark(document, StringId::StaleWatermark);
        // Keeps AddDeferredRefreshWatermark from laying a second warning over this one.
        if (file)
            file->DocBase().stampState = StampState::Stale;
    } else if (file && !VantixOptions::GetOptions().docMgrLookupDisabled) {
        AddRefreshWatermark(document, file->DocBase().watermarkState);
    }
}

void AddDeferredRefreshWatermark(EDocument& document)
{
    EI_FileIO_Doc* file = EI_FileIO_Doc::Get(document);
    if (!file || file->DocBase().stampState == StampState::Stale ||
        file->DocBase().watermarkState != WatermarkState::AfterRead)
        return;
    ShowNewWatermark(document, StringId::RefreshWatermark);
    // A second call finds Shown and adds nothing.
    file->DocBase().watermarkState = WatermarkState::Shown;
}
