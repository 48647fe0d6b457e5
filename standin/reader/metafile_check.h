// Tells whether an enhanced metafile from a document may be played. GDI takes the counts and the object
// numbers inside its records on trust, and reads and writes beyond them where they claim too much.
#pragma once

#include <cstdint>
#include <span>

namespace standin {

/// True for a header, then records of the kinds that pictures of shapes are made of, each whole and within
/// its own size, then the end record. A picture with any other record is refused too.
bool IsPlayableMetaFile(std::span<const std::uint8_t> bytes);

} // namespace standin
