// Runs of bytes in an archive, each behind its 32-bit length.
#pragma once

#include "platform/classlib/archive.h"

namespace standin {

void WriteBlock(CArchive& archive, std::span<const std::uint8_t> bytes);
/// A length that the file does not bear out raises CArchiveException.
CByteArray ReadBlock(CArchive& archive);

} // namespace standin
