// Without COM there is no XML parser to feed, the compound files are those that a test has declared, and no
// other program holds a file.
#include "addin/import/contents_probe.h"
#include "addin/import/file_in_use.h"
#include "addin/import/xml_tables.h"
#include "tests/support/doubles/compound_files.h"

std::optional<std::uint64_t> ContentsStreamSize(const EString& path, const EString& streamName)
{
    const CByteArray* stream = FindCompoundStream(path, streamName);
    return stream ? std::optional<std::uint64_t>(stream->size()) : std::nullopt;
}

void LoadXmlTables(suFileStorage& /*storage*/) {}

bool IsHeldByAnotherProgram(const EString& /*path*/) { return false; }
