// Merges a stream's records into a segment tree.
#pragma once

#include "standin/graphics/scene_tree.h"
#include "standin/graphics/stream/records.h"

namespace standin {

/// Changes nothing that exists outside the top segment. What the stream includes from elsewhere goes into
/// new segments of the include library.
class TreeReader {
public:
    TreeReader(SceneTree& tree, const Segment& top);

    /// Raises GraphicsError for a record that cannot be right.
    void Read(Opcode opcode, std::span<const std::uint8_t> bytes);
    bool IsDone() const { return m_done; }

private:
    void ReadFields(Opcode opcode, FieldReader& fields);
    void ReadSegment(FieldReader& fields);
    void ReadInclude(FieldReader& fields);

    SceneTree& m_tree;
    std::vector<SceneKey> m_segments; ///< In the order of the stream.
    std::vector<SceneKey> m_path;     ///< Down to the segment that is being filled.
    bool m_hasHeader = false;
    bool m_done = false;
};

} // namespace standin
