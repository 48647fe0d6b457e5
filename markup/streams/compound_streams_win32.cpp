#include "markup/streams/compound_streams_win32.h"

#include "addin/core/paths.h"
#include "markup/streams/disk_room.h"
#include "markup/streams/gathering.h"
#include "markup/streams/later_version.h"
#include "markup/streams/save_refusal.h"
#include "markup/streams/scratch_file.h"
#include "markup/streams/stream_names.h"
#include "markup/streams/unread_markup.h"
#include "platform/viewer/view.h"
#include "safeguards/compound_file_check.h"
#include "safeguards/real_path.h"

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

constexpr DWORD kReadRoot = STGM_TRANSACTED | STGM_READ;
constexpr DWORD kWriteRoot = STGM_TRANSACTED | STGM_READWRITE;
constexpr DWORD kWriteContents = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kCreateStream = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kReadStream = STGM_READ | STGM_SHARE_EXCLUSIVE;
// Others may go on reading the document while it is copied, but not change it.
constexpr DWORD kCopyFrom = STGM_READ | STGM_SHARE_DENY_WRITE;
constexpr DWORD kCreateCopy = STGM_CREATE | STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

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

    // A new stream, whose bytes are kept until the room for them is known.
    BlockSink Create(const EString& name)
    {
        return AppendTo(m_pending.emplace_back(name, CByteArray()).second);
    }

    std::uint64_t BytesPending() const
    {
        std::uint64_t bytes = 0;
        for (const auto& stream : m_pending)
            bytes += stream.second.size();
        return bytes;
    }

    // Writes the new streams, in blocks; false when one of them could not be written whole.
    bool WritePending()
    {
        return std::ranges::all_of(m_pending, [this](const auto& pending) {
            CComPtr<IStream> stream;
            if (FAILED(m_storage.CreateStream(pending.first.GetAsWide().c_str(), kCreateStream, 0, 0,
                                              stream.Receive())))
                return false;
            for (Block rest = pending.second; !rest.empty();) {
                const Block block = rest.first(std::min(rest.size(), kStreamBlockSize));
                ULONG written = 0;
                if (FAILED(stream->Write(block.data(), static_cast<ULONG>(block.size()), &written)) ||
                    written != block.size())
                    return false;
                rest = rest.subspan(block.size());
            }
            return true;
        });
    }

private:
    IStorage& m_storage;
    // A deque, so that the sinks' bytes stay where they are as streams are added.
    std::deque<std::pair<EString, CByteArray>> m_pending;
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

// Null, having refused the save, when the file cannot be opened; another program may hold it.
CComPtr<IStorage> OpenRoot(const EString& path, DWORD mode)
{
    CComPtr<IStorage> root;
    const HRESULT result =
        IsSoundCompoundFile(path.GetAsWide())
            ? StgOpenStorage(path.GetAsWide().c_str(), nullptr, mode, nullptr, 0, root.Receive())
            : STG_E_INVALIDHEADER;
    if (result == STG_E_SHAREVIOLATION || result == STG_E_LOCKVIOLATION)
        RefuseSave(SaveRefusal::InUse);
    else if (result == STG_E_ACCESSDENIED)
        RefuseSave(SaveRefusal::FileNotWritable);
    return root;
}

// From the header, where 9 gives sectors of 512 bytes and 12 of 4096; else the usual 512.
ULONG SectorSizeOf(const EString& path)
{
    constexpr std::streamoff kSectorShift = 30;
    std::ifstream file(std::filesystem::path(path.GetAsWide()), std::ios::binary);
    std::array<unsigned char, 2> shift{};
    file.seekg(kSectorShift).read(reinterpret_cast<char*>(shift.data()), shift.size());
    return file && shift[1] == 0 && (shift[0] == 9 || shift[0] == 12) ? 1U << shift[0] : 512;
}

CComPtr<IStorage> CreateCopy(const EString& path, ULONG sectorSize)
{
    CComPtr<IStorage> copy;
    STGOPTIONS options{
        .usVersion = 1, .reserved = 0, .ulSectorSize = sectorSize, .pwcsTemplateFile = nullptr};
    StgCreateStorageEx(path.GetAsWide().c_str(), kCreateCopy, STGFMT_DOCFILE, 0, &options, nullptr,
                       IID_IStorage, copy.ReceiveVoid());
    return copy;
}

// The document is copied, element for element, into a new file beside it, which the viewer's streams are
// written into and which then takes its place. The copy leaves behind sectors that no stream uses.
bool SaveBeside(const EString& file, ScratchFile& scratch, EDocument& document)
{
    const EString folder = FolderOf(file);
    const std::uint64_t size = SizeOf(file);
    if (!HasRoom(folder, RoomForCommit(size, 0), SaveRefusal::NoRoom) ||
        !scratch.CanGrowTo(RoomForCommit(size, 0)))
        return RefuseSave(SaveRefusal::NoRoom);
    // The copy is transacted, so all of it passes through the temporary files first.
    if (!HasRoomForChanges(RoomForCommit(size, 0)))
        return false;
    CComPtr<IStorage> original = OpenRoot(file, kCopyFrom);
    CComPtr<IStorage> copy = CreateCopy(scratch.Path(), SectorSizeOf(file));
    if (!original || !copy || FAILED(original->CopyTo(0, nullptr, nullptr, copy)))
        return false;

    const RootCommit steps{
        .mayGrow =
            [&](std::uint64_t written) {
                return FilesMayGrowTo(RoomForCommit(size, written)) || RefuseSave(SaveRefusal::NoRoom);
            },
        .hasRoom =
            [&](std::uint64_t written) {
                return HasRoom(folder, RoomForCommit(size, written), SaveRefusal::NoRoom);
            },
        .place =
            [&] {
                original.Release();
                return scratch.PutInPlace();
            },
    };
    return SaveIntoRootStorage(std::move(copy), document, steps);
}

// One transaction of structured storage on the document itself, which may grow by a copy of itself. That
// growth is tried first, on the copy beside it where the folder takes one, else on the document.
bool SaveInPlace(const EString& file, const ScratchFile* trial, EDocument& document)
{
    const std::uint64_t size = SizeOf(file);
    const std::uint64_t grown = size + RoomForCommit(size, 0);
    if (trial ? !trial->CanGrowTo(grown) : !DocumentCanGrowTo(file, grown))
        return RefuseSave(SaveRefusal::NoRoomInPlace);
    CComPtr<IStorage> root = OpenRoot(file, kWriteRoot);
    const RootCommit steps{
        .mayGrow =
            [&](std::uint64_t written) {
                return FilesMayGrowTo(size + RoomForCommit(size, written)) ||
                       RefuseSave(SaveRefusal::NoRoomInPlace);
            },
        .hasRoom =
            [&](std::uint64_t written) {
                return HasRoom(FolderOf(file), RoomForCommit(size, written), SaveRefusal::NoRoomInPlace);
            },
    };
    return root && SaveIntoRootStorage(std::move(root), document, steps);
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

bool SaveIntoRootStorage(CComPtr<IStorage> root, EDocument& document, const RootCommit& steps)
{
    CComPtr<IStorage> storage = OpenStorage(root, kContentsStorage, kWriteContents);
    if (!storage)
        return false;

    Contents contents(*storage);
    const auto write = [&](const ReviewsGatherer& reviews, const StampsGatherer& stamps) {
        return WriteVantixStream(contents, document) && WriteMarkupStreams(contents, document, reviews) &&
               WriteStampsStream(contents, document, stamps);
    };
    // The viewer may open the file as soon as it hears of the save. What was not committed by then is
    // discarded.
    const auto release = [&] {
        storage.Release();
        root.Release();
    };
    // A transacted root keeps what changes in a file among the temporary ones until it is committed, and
    // Wine's storage ends the process when that disk fills up, or a file meets a limit on its size.
    const auto commit = [&] {
        const bool committed = HasRoomForChanges(RoomForCommit(0, contents.BytesPending())) &&
                               (!steps.mayGrow || steps.mayGrow(contents.BytesPending())) &&
                               contents.WritePending() && SUCCEEDED(storage->Commit(STGC_DEFAULT)) &&
                               (!steps.hasRoom || steps.hasRoom(contents.BytesPending())) &&
                               SUCCEEDED(root->Commit(STGC_DEFAULT));
        release();
        return committed && (!steps.place || steps.place());
    };
    return StoreGathered(document, {.write = write, .commit = commit, .release = release});
}

bool SaveIntoCompoundFile(const EString& path, EDocument& document)
{
    // A symbolic link stays one: the file that it leads to is saved.
    const EString file = RealPath(path.GetAsWide()).native();
    if (IsReadOnly(file))
        return RefuseSave(SaveRefusal::FileNotWritable);

    ScratchFile scratch(file);
    if (!scratch.RemoveLeftOver())
        return false;
    const ScratchFile::Made made = scratch.Make();
    if (made == ScratchFile::Made::Failed)
        return RefuseSave(SaveRefusal::FolderNotWritable);
    // A new file in the place of one with other names would leave them the old one, and one without the
    // document's security would let in whom the document kept out. A document whose name leaves no room for
    // the mark can have no copy.
    if (made == ScratchFile::Made::Yes && !HasOtherLinks(file) && scratch.HasRightsOfDocument())
        return SaveBeside(file, scratch, document);
    return SaveInPlace(file, made == ScratchFile::Made::Yes ? &scratch : nullptr, document);
}
