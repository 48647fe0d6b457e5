/*
 * Opens a stream in a compound file and takes its size from its statistics.
 */
#include "addin/import/contents_probe.h"

#include "markup/streams/compound_streams_win32.h"

std::optional<std::uint64_t> ContentsStreamSize(const EString& path, const EString& streamName)
{
    const ContentsStream opened(path, streamName);
    STATSTG status{};
    // STATFLAG_NONAME leaves out the name, which would otherwise have to be freed.
    if (!opened.stream || FAILED(opened.stream->Stat(&status, STATFLAG_NONAME)))
        return std::nullopt;
    return status.cbSize.QuadPart;
}
