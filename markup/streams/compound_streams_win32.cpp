#include "markup/streams/compound_streams_win32.h"

#include "markup/streams/disk_room.h"
#include "markup/streams/gathering.h"
#include "markup/streams/later_version.h"
#include "markup/streams/save_refusal.h"
#include "markup/streams/stream_names.h"
#include "markup/streams/unread_markup.h"
#include "platform/viewer/view.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

constexpr DWORD kReadRoot = STGM_TRANSACTED | STGM_READ;
constexpr DWORD kWriteRoot = STGM_TRANSACTED | STGM_READWRITE;
constexpr DWORD kWriteContents = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kCreateStream = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kReadStream = STGM_READ | STGM_SHARE_EXCLUSIVE;

CComPtr<IStorage> OpenRootForReading(const EString& path)
{
    // A snapshot is a copy of the whole file, so it is the second choice.
    const CComPtr<IStorage> root = OpenCompoundFile(path, kReadRoot | STGM_NOSNAPSHOT);
    return root ? root : OpenCompoundFile(path, kReadRoot);
}

// Opening does not always tell: under Wine, the superuser may write to any file.
bool IsReadOnly(const EString& path)
{
    const DWORD attributes = GetFileAttributesW(path.GetAsWide().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::uint64_t SizeOf(const EString& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path.GetAsWide(), error);
    return error ? 0 : size;
}

// The storage "Contents" during a save.
class Contents {
public:
    explicit Contents(IStorage& storage) : m_storage(storage) {}

    // The start of a stream, through the storage that the save holds; empty when there is no such stream or
    // it cannot be read, which is no reason to keep it.
    CByteArray HeadOf(const EString& name) const
    {
        CComPtr<IStream> stream;
        CByteArray head;
        if (FAILED(m_storage.OpenStream(name.GetAsWide().c_str(), nullptr, kReadStream, 0, stream.Receive())))
            return head;
        head.resize(kStreamBlockSize);
        ULONG length = 0;
        head.resize(SUCCEEDED(stream->Read(head.data(), static_cast<ULONG>(head.size()), &length)) ? length
                                                                                                   : 0);
        return head;
    }

    // True when the stream is gone, whether it was there or not.
    bool Remove(const EString& name)
    {
        const HRESULT result = m_storage.DestroyElement(name.GetAsWide().c_str());
        return SUCCEEDED(result) || result == STG_E_FILENOTFOUND;
    }

    // A new stream. One that could not be created refuses every block.
    BlockSink Create(const EString& name)
    {
        CComPtr<IStream> stream;
        m_storage.CreateStream(name.GetAsWide().c_str(), kCreateStream, 0, 0, stream.Receive());
        return [this, stream](Block block) {
            m_bytesWritten += block.size();
            ULONG written = 0;
            return stream &&
                   SUCCEEDED(stream->Write(block.data(), static_cast<ULONG>(block.size()), &written)) &&
                   written == block.size();
        };
    }

    // How far the file may grow in the commit. Wine 8's writes a new copy of every stream past the sectors
    // in use, then the tables for all of them, and only then frees the old ones. Generous with the tables.
    std::uint64_t RoomForCommit(std::uint64_t fileSize) const
    {
        constexpr std::uint64_t kRoomForDirectory = 1 << 20;
        const std::uint64_t copied = fileSize + m_bytesWritten;
        return copied + copied / 8 + kRoomForDirectory;
    }

private:
    IStorage& m_storage;
    std::uint64_t m_bytesWritten = 0;
};

bool WriteVantixStream(Contents& contents, EDocument& document)
{
    // A view that was built from the display lists is built from them again, and needs no model stream.
    return contents.Remove(kModelStream) && (document.GetHoopsView()->GetIsLegacyQXFile() ||
                                             WriteModel(document, contents.Create(kModelStream)));
}

// A markup or stamps stream, unless a later version wrote it. "Vantix" carries no record of ours, and goes
// without a look.
bool RemoveReplaceable(Contents& contents, EDocument& document, const EString& name)
{
    return MayReplace(*document.GetHoopsView(), contents.HeadOf(name)) && contents.Remove(name);
}

bool WriteMarkupStreams(Contents& contents, EDocument& document, const ReviewsGatherer& reviews)
{
    // Markup that the user has not seen cannot be merged with reviews of their own, nor put in their place.
    if (HasMarkupNotLoaded(document))
        return !reviews.HasReviews() || RefuseSave(SaveRefusal::MarkupNotLoaded);
    const auto write = [&](const EString& name) {
        return RemoveReplaceable(contents, document, name) &&
               (!reviews.HasReviews() || reviews.WriteToStream(contents.Create(name)));
    };
    return std::ranges::all_of(MarkupStreamNames(*document.GetHoopsModel(), StorageForm::CompoundFile),
                               write);
}

bool WriteStampsStream(Contents& contents, EDocument& document, const StampsGatherer& stamps)
{
    return RemoveReplaceable(contents, document, kStampsStream) &&
           (!HasScratchStamps() || stamps.WriteToStream(contents.Create(kStampsStream)));
}

} // namespace

ContentsStream::ContentsStream(const EString& path, const EString& name)
    : root(OpenRootForReading(path)), contents(OpenStorage(root, kContentsStorage)),
      stream(OpenStream(contents, name))
{}

std::size_t ContentsStream::operator()(std::span<std::uint8_t> buffer) const
{
    ULONG length = 0;
    return SUCCEEDED(stream->Read(buffer.data(), static_cast<ULONG>(buffer.size()), &length)) ? length : 0;
}

BlockSource OpenCompoundStream(const EString& path, const EString& name)
{
    const ContentsStream source(path, name);
    return source.stream ? BlockSource(source) : nullptr;
}

bool SaveIntoRootStorage(CComPtr<IStorage> root, const EString& path, EDocument& document)
{
    CComPtr<IStorage> storage = OpenStorage(root, kContentsStorage, kWriteContents);
    if (!storage)
        return false;

    Contents contents(*storage);
    const auto write = [&](const ReviewsGatherer& reviews, const StampsGatherer& stamps) {
        return WriteVantixStream(contents, document) && WriteMarkupStreams(contents, document, reviews) &&
               WriteStampsStream(contents, document, stamps);
    };
    const auto commit = [&] {
        // Not every structured storage leaves the file readable when it runs out of room in a commit.
        return SUCCEEDED(storage->Commit(STGC_DEFAULT)) &&
               HasRoomToGrow(path, contents.RoomForCommit(SizeOf(path))) &&
               SUCCEEDED(root->Commit(STGC_DEFAULT));
    };
    // The viewer may open the file as soon as it hears of the save. What was not committed by then is
    // discarded.
    const auto release = [&] {
        storage.Release();
        root.Release();
    };
    return StoreGathered(document, {.write = write, .commit = commit, .release = release});
}

bool SaveIntoCompoundFile(const EString& path, EDocument& document)
{
    if (IsReadOnly(path))
        return false;
    CComPtr<IStorage> root = OpenCompoundFile(path, kWriteRoot);
    return root && SaveIntoRootStorage(std::move(root), path, document);
}
