// Turns a segment tree into records, one segment at a time.
#pragma once

#include "standin/graphics/scene_tree.h"

namespace standin {

void WriteHeader(std::vector<std::uint8_t>& bytes, std::int32_t version);

/// What the tree includes from elsewhere is written along with it, so that the stream stands alone.
class TreeWriter {
public:
    TreeWriter(SceneTree& tree, const Segment& top);

    bool IsDone() const { return m_written > m_segments.size(); }
    /// Appends the next segment, or after the last one the includes and the end of the stream.
    void WriteNext(std::vector<std::uint8_t>& bytes);

private:
    struct Entry {
        const Segment* segment;
        std::uint32_t depth;
    };

    void List(const Segment& top);
    void WriteIncludes(std::vector<std::uint8_t>& bytes) const;

    std::vector<Entry> m_segments; ///< In the order of the stream.
    std::size_t m_written = 0;
    bool m_hasIncludes = false; ///< Markup seldom has any, which saves three walks over it.
};

} // namespace standin
