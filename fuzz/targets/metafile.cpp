// An OLE item's picture, which is judged before GDI may play it.
#include "standin/reader/metafile_check.h"

#include "fuzz/support/target.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    standin::IsPlayableMetaFile({data, size});
    return 0;
}
