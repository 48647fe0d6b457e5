#include "markup/streams/compound_streams_win32.h"

#include "markup/streams/gathering.h"
#include "markup/streams/stream_names.h"
#include "platform/viewer/view.h"

#include <algorithm>

namespace {

constexpr DWORD kReadRoot = STGM_TRANSACTED | STGM_READ;
constexpr DWORD kWriteRoot = STGM_TRANSACTED | STGM_READWRITE;
constexpr DWORD kWriteContents = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kCreateStream = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;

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

// True when the stream is gone, whether it was there or not.
bool RemoveStream(IStorage& contents, const EString& name)
{
    const HRESULT result = contents.DestroyElement(name.GetAsWide().c_str());
    return SUCCEEDED(result) || result == STG_E_FILENOTFOUND;
}

// A new stream. One that could not be created refuses every block.
BlockSink CreateStream(IStorage& contents, const EString& name)
{
    CComPtr<IStream> stream;
    contents.CreateStream(name.GetAsWide().c_str(), kCreateStream, 0, 0, stream.Receive());
    return [stream](Block block) {
        ULONG written = 0;
        return stream && SUCCEEDED(stream->Write(block.data(), static_cast<ULONG>(block.size()), &written)) &&
               written == block.size();
    };
}

bool WriteVantixStream(IStorage& contents, EDocument& document)
{
    // A view that was built from the display lists is built from them again, and needs no model stream.
    return RemoveStream(contents, kModelStream) &&
           (document.GetHoopsView()->GetIsLegacyQXFile() ||
            WriteModel(document, CreateStream(contents, kModelStream)));
}

bool WriteMarkupStreams(IStorage& contents, EDocument& document, const ReviewsGatherer& reviews)
{
    const auto write = [&](const EString& name) {
        return RemoveStream(contents, name) &&
               (!reviews.HasReviews() || reviews.WriteToStream(CreateStream(contents, name)));
    };
    return std::ranges::all_of(MarkupStreamNames(*document.GetHoopsModel(), StorageForm::CompoundFile),
                               write);
}

bool WriteStampsStream(IStorage& contents, const StampsGatherer& stamps)
{
    return RemoveStream(contents, kStampsStream) &&
           (!HasScratchStamps() || stamps.WriteToStream(CreateStream(contents, kStampsStream)));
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

bool SaveIntoRootStorage(IStorage& root, EDocument& document)
{
    const CComPtr<IStorage> contents = OpenStorage(&root, kContentsStorage, kWriteContents);
    const auto store = [&](const ReviewsGatherer& reviews, const StampsGatherer& stamps) {
        return WriteVantixStream(*contents, document) && WriteMarkupStreams(*contents, document, reviews) &&
               WriteStampsStream(*contents, stamps) && SUCCEEDED(contents->Commit(STGC_DEFAULT)) &&
               SUCCEEDED(root.Commit(STGC_DEFAULT));
    };
    return contents && StoreGathered(document, store);
}

bool SaveIntoCompoundFile(const EString& path, EDocument& document)
{
    if (IsReadOnly(path))
        return false;
    const CComPtr<IStorage> root = OpenCompoundFile(path, kWriteRoot);
    return root && SaveIntoRootStorage(*root, document);
}
