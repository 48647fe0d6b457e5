#include "standin/classlib/blocks.h"

#include "platform/classlib/exceptions.h"

namespace standin {

void WriteBlock(CArchive& archive, std::span<const std::uint8_t> bytes)
{
    archive << static_cast<std::uint32_t>(bytes.size());
    archive.Write(bytes);
}

CByteArray ReadBlock(CArchive& archive)
{
    std::uint32_t length = 0;
    archive >> length;
    if (length > archive.GetFile().GetLength() - archive.GetFile().GetPosition())
        throw CArchiveException("the archive ends early");
    CByteArray bytes(length);
    archive.Read(bytes);
    return bytes;
}

} // namespace standin
