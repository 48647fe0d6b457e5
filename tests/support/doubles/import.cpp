// Without COM there is no XML parser to feed, and the compound files are those that a test has declared.
#include "addin/import/contents_probe.h"
#include "addin/import/xml_tables.h"
#include "tests/support/doubles/compound_files.h"

std::optional<std::uint64_t> ContentsStreamSize(const EString& path, const EString& streamName)
{
    const CByteArray* stream = FindCompoundStream(path, streamName);
    return stream ? std::optional<std::uint64_t>(stream->size()) : std::nullopt;
}

void LoadXmlTables(suFileStorage& /*storage*/) {}
