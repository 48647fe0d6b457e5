// How OLE items draw themselves.
#include "platform/reader/ole_item.h"

#include "standin/reader/metafile_check.h"

#include <windows.h>

namespace {

// Gives null when the check refuses the bytes or GDI makes no handle. The check must come first,
// as GDI gets the bytes right after it.
decltype(CRectItem::metaFile) LoadMetaFile(const CByteArray& bytes)
{
    if (!standin::IsPlayableMetaFile(bytes))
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

// Loads the presentation anew for each drawing; the handle lives until the end of this statement,
// after Play is done.
bool CRectItem::Draw(HDC context, int width, int height) const
{
    return Play(context, LoadMetaFile(presentation).get(), width, height);
}

// Keeps the loaded picture for later calls. One that failed to load stays null and is tried again
// next time.
void CRectItem::PlayMetaFile(HDC context, int width, int height)
{
    if (!metaFile)
        metaFile = LoadMetaFile(picture);
    Play(context, metaFile.get(), width, height);
}
