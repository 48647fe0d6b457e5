// Compound files, through the system's structured storage.
#pragma once

#include "platform/foundation/estring.h"
#include "standin/reader/container.h"

#include <memory>

namespace standin {

/// For reading; null when the file does not open as one.
std::unique_ptr<Container> OpenCompoundContainer(const EString& path);

/// The bytes of a new compound file; nothing when it cannot hold a stream of such a path.
std::optional<CByteArray> MakeCompoundFile(const Streams& streams);

} // namespace standin
