#include "addin/import/contents_probe.h"

#include "addin/core/compound_file_win32.h"

std::optional<std::uint64_t> ContentsStreamSize(const EString& path, const EString& streamName)
{
    const CComPtr<IStorage> root = OpenCompoundFile(path, STGM_READ | STGM_TRANSACTED);
    const CComPtr<IStorage> contents = OpenStorage(root, "Contents");
    const CComPtr<IStream> stream = OpenStream(contents, streamName);
    STATSTG status{};
    if (!stream || FAILED(stream->Stat(&status, STATFLAG_NONAME)))
        return std::nullopt;
    return status.cbSize.QuadPart;
}
