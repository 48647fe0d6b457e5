/*
 * Fetches the preview from a document's storage, trying the PNG stream before the packed bitmap.
 * Both loaders use the one storage and its archive, so LoadPng closes its stream before it
 * decodes: if the image does not load, the bitmap's stream is opened next.
 */
#include "addin/import/preview.h"

#include "addin/core/scope_exit.h"
#include "addin/import/packed_bitmap.h"
#include "platform/reader/storage.h"

namespace {

using enum suFileStorage::Access;
using enum suFileStorage::Item;

CByteArray ReadToEnd(CArchive& archive)
{
    constexpr std::size_t kBlockSize = 10000;
    CByteArray bytes;
    // A block that comes back short is the last. A stream of 20000 bytes therefore takes a third
    // read, which gives 0.
    for (std::size_t read = kBlockSize; read == kBlockSize;) {
        const std::size_t start = bytes.size();
        bytes.resize(start + kBlockSize);
        read = archive.Read(std::span(bytes).subspan(start));
        bytes.resize(start + read);
    }
    return bytes;
}

bool LoadPng(suFileStorage& storage, EBitmap& preview)
{
    if (!storage.openItem(Read, L"PreviewPNG", Stream))
        return false;
    const CByteArray image = ReadToEnd(storage.getArchive());
    storage.closeStream();
    return preview.LoadFromStream(image, "png");
}

bool LoadPackedBitmap(suFileStorage& storage, EBitmap& preview)
{
    if (!storage.openItem(Read, L"Preview", Stream))
        return false;
    std::uint32_t length = 0;
    storage.getArchive() >> length;
    // Checked before the allocation, because the length comes from the file and could ask for
    // almost 4 GB.
    if (sizeof length + length > storage.getUncompressedStreamSize())
        return false;

    CByteArray bitmap(length);
    const bool complete = storage.getArchive().Read(bitmap) == length;
    storage.closeStream();
    return complete && IsWholePackedBitmap(bitmap) && preview.LoadFromWinBitmapInfo(bitmap);
}

} // namespace

bool LoadPreview(const EString& path, EBitmap& preview)
{
    try {
        // Declared before the storage, so it runs after the storage has been released, and also
        // when opening throws.
        const ScopeExit closeFile([&] { QXDLSTGOpenManger::Get().close(path.GetAsWide()); });
        const suStorageCleaner storage = suFileStorage::createStorage(path.GetAsWide());
        return storage->isOpen() && (LoadPng(*storage, preview) || LoadPackedBitmap(*storage, preview));
    } catch (...) {
        return false;
    }
}
