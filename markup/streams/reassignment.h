// A stream puts comments and stamps below the configuration segments that they were saved from. The CAD
// product may have added, removed or reordered configurations since, so each also names its own.
#pragma once

#include <cstdint>

class EDocument;

/// Moves comments and stamps to the configurations that they name, and deletes those whose configuration
/// is gone, with the configuration segments that only a stream has brought. Does nothing unless a stream
/// was found.
void ReassignMarkupToConfigurations(EDocument& document, std::uint32_t markupFound,
                                    std::uint32_t stampsFound);
