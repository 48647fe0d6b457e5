// Without COM there is neither a compound file to look into nor an XML parser to feed.
#include "addin/import/contents_probe.h"
#include "addin/import/xml_tables.h"

std::optional<std::uint64_t> ContentsStreamSize(const EString& /*path*/, const EString& /*streamName*/)
{
    return std::nullopt;
}

void LoadXmlTables(suFileStorage& /*storage*/) {}
