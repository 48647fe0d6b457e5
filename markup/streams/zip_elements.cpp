#include "markup/streams/zip_elements.h"

#include "markup/streams/gathering.h"
#include "markup/streams/later_version.h"
#include "markup/streams/save_refusal.h"
#include "markup/streams/scratch_file.h"
#include "markup/streams/stream_names.h"
#include "markup/streams/unread_markup.h"
#include "platform/classlib/exceptions.h"
#include "platform/viewer/view.h"

#include <algorithm>
#include <utility>

namespace {

using Access = suFileStorage::Access;
using Item = suFileStorage::Item;

constexpr int kSaveMode = 1;
constexpr int kSaveCompression = 2;

// Keeps a document open in the manager. Closing it discards what was not saved.
class OpenZip {
public:
    OpenZip(QXDLSTGOpenManger& manager, const EString& path)
        : m_manager(manager), m_path(path.GetAsWide()), m_opened(manager.open(m_path) != nullptr)
    {}
    OpenZip(const OpenZip&) = delete;
    OpenZip& operator=(const OpenZip&) = delete;
    ~OpenZip() { Close(); }

    // Null when the document cannot be used.
    suFileStorage* Storage() const
    {
        suFileStorage* storage = m_opened ? m_manager.GetFile(m_path) : nullptr;
        return storage && storage->isOpen() ? storage : nullptr;
    }

    void Close()
    {
        if (std::exchange(m_opened, false))
            m_manager.close(m_path);
    }

private:
    QXDLSTGOpenManger& m_manager;
    CString m_path;
    bool m_opened;
};

// The size that the element states is a claim, so the bytes grow only as they arrive.
void ReadOpenStream(suFileStorage& storage, CByteArray& bytes)
{
    CByteArray buffer(kStreamBlockSize);
    while (bytes.size() < storage.getUncompressedStreamSize()) {
        const std::size_t length = storage.getArchive().Read(buffer);
        if (length == 0)
            break;
        AppendTo(bytes)(std::span(buffer).first(length));
    }
}

bool WriteElement(suFileStorage& storage, const EString& name, const CByteArray& bytes)
{
    if (!storage.openItem(Access::Write, name.GetAsWide(), Item::Stream))
        return false;
    storage.getArchive().Write(bytes);
    return true;
}

// The start of an element, through the storage that the save holds; nothing when there is no such element.
std::optional<CByteArray> HeadOf(suFileStorage& storage, const EString& name)
{
    CByteArray head(kStreamBlockSize);
    try {
        if (!storage.openItem(Access::Read, name.GetAsWide(), Item::Stream))
            return std::nullopt;
        head.resize(storage.getArchive().Read(head));
    } catch (const CFileException&) {
        head.clear(); // It is damaged, which is no reason to keep it.
    }
    return head;
}

// A markup or stamps element, unless a later version wrote it.
bool ReplaceElement(suFileStorage& storage, EDocument& document, const EString& name, const CByteArray& bytes)
{
    const std::optional<CByteArray> head = HeadOf(storage, name);
    return (!head || MayReplace(*document.GetHoopsView(), *head)) && WriteElement(storage, name, bytes);
}

// An element cannot be removed, but loading passes over an empty one. One that is not there stays so.
bool EmptyElement(suFileStorage& storage, EDocument& document, const EString& name)
{
    const std::optional<CByteArray> head = HeadOf(storage, name);
    return !head || (MayReplace(*document.GetHoopsView(), *head) && WriteElement(storage, name, {}));
}

bool WriteVantixElement(suFileStorage& storage, EDocument& document)
{
    if (document.GetHoopsView()->GetIsLegacyQXFile())
        return true;
    CByteArray bytes;
    return WriteModel(document, AppendTo(bytes)) && !bytes.empty() &&
           WriteElement(storage, kModelStream, bytes);
}

bool WriteMarkupElements(suFileStorage& storage, EDocument& document, const ReviewsGatherer& reviews)
{
    // Markup that the user has not seen cannot be merged with reviews of their own, nor put in their place.
    if (HasMarkupNotLoaded(document))
        return !reviews.HasReviews() || RefuseSave(SaveRefusal::MarkupNotLoaded);
    const std::vector<EString> names = MarkupStreamNames(*document.GetHoopsModel(), StorageForm::Zip);
    if (!reviews.HasReviews()) {
        return std::ranges::all_of(
            names, [&](const EString& name) { return EmptyElement(storage, document, name); });
    }

    CByteArray bytes;
    return reviews.WriteToBuffer(bytes) && std::ranges::all_of(names, [&](const EString& name) {
               return ReplaceElement(storage, document, name, bytes);
           });
}

bool WriteStampsElement(suFileStorage& storage, EDocument& document, const StampsGatherer& stamps)
{
    if (!HasScratchStamps())
        return EmptyElement(storage, document, kStampsStream);
    CByteArray bytes;
    return stamps.WriteToBuffer(bytes) && ReplaceElement(storage, document, kStampsStream, bytes);
}

bool WriteElements(suFileStorage& storage, EDocument& document, const ReviewsGatherer& reviews,
                   const StampsGatherer& stamps)
{
    if (!storage.openItem(Access::Write, kContentsStorage, Item::Storage) ||
        !WriteVantixElement(storage, document) || !WriteMarkupElements(storage, document, reviews) ||
        !WriteStampsElement(storage, document, stamps))
        return false;
    storage.closeStream();
    storage.closeStorage();
    return true;
}

} // namespace

std::optional<CByteArray> ReadZipElement(QXDLSTGOpenManger& manager, const EString& path, const EString& name)
{
    std::optional<CByteArray> bytes;
    try {
        const OpenZip zip(manager, path);
        suFileStorage* storage = zip.Storage();
        if (!storage || !storage->openItem(Access::Read, kContentsStorage, Item::Storage))
            return std::nullopt;
        if (storage->openItem(Access::Read, name.GetAsWide(), Item::Stream)) {
            ReadOpenStream(*storage, bytes.emplace());
            storage->closeStream();
        }
        storage->closeStorage();
    } catch (const CException&) {
        // The document itself has opened, and damaged markup is no reason to refuse it.
    } catch (const std::bad_alloc&) {
    }
    return bytes;
}

bool SaveIntoZip(QXDLSTGOpenManger& manager, const EString& path, EDocument& document)
{
    try {
        OpenZip zip(manager, path);
        suFileStorage* storage = zip.Storage();
        if (!storage)
            return false;
        const auto write = [&](const ReviewsGatherer& reviews, const StampsGatherer& stamps) {
            return WriteElements(*storage, document, reviews, stamps);
        };
        // The reader writes the whole file anew beside it.
        const auto commit = [&] {
            return CanWriteCopyBeside(path) && storage->saveStorage(kSaveMode, kSaveCompression);
        };
        // The viewer may look at the file as soon as it hears of the save.
        const auto release = [&] { zip.Close(); };
        return StoreGathered(document, {.write = write, .commit = commit, .release = release});
    } catch (const std::exception&) {
        return false;
    }
}
