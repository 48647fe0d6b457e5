// How OLE items draw themselves.
#include "platform/reader/ole_item.h"

#include <cstring>

#include <windows.h>

namespace {

// GDI walks from record to record by their own sizes, so one of size 0 would hold it for ever.
bool RecordsFill(std::span<const std::uint8_t> bytes)
{
    while (bytes.size() >= sizeof(EMR)) {
        EMR record;
        std::memcpy(&record, bytes.data(), sizeof record);
        if (record.nSize < sizeof record || record.nSize > bytes.size())
            return false;
        bytes = bytes.subspan(record.nSize);
    }
    return bytes.empty();
}

decltype(CRectItem::metaFile) LoadMetaFile(const CByteArray& bytes)
{
    if (bytes.size() < offsetof(ENHMETAHEADER, cbPixelFormat) || !RecordsFill(bytes))
        return nullptr;
    const HENHMETAFILE handle = SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data());
    if (!handle)
        return nullptr;
    return {handle, DeleteEnhMetaFile};
}

bool Play(HDC context, HENHMETAFILE metaFile, int width, int height)
{
    const RECT bounds{0, 0, width, height};
    return metaFile && PlayEnhMetaFile(context, metaFile, &bounds);
}

} // namespace

bool CRectItem::Draw(HDC context, int width, int height) const
{
    return Play(context, LoadMetaFile(presentation).get(), width, height);
}

void CRectItem::PlayMetaFile(HDC context, int width, int height)
{
    if (!metaFile)
        metaFile = LoadMetaFile(picture);
    Play(context, metaFile.get(), width, height);
}
