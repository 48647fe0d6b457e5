/*
 * Applies records one by one to the segment tree, each to the segment at the end of the current
 * path. A Segment record moves that path, and the records after it fill the new segment. Every
 * segment is also numbered in the order it arrives, which is how Include records name their two
 * ends. The header must come first, and reading is done once the End record has been taken.
 */
#include "standin/graphics/stream/tree_reader.h"

namespace standin {
namespace {

template <class Map>
void ReadEntry(FieldReader& fields, Map& map)
{
    // The key is taken in a statement of its own because the order in which arguments are
    // evaluated is not fixed, and the key lies first in the record. A later entry with the same
    // key replaces the earlier one.
    auto key = fields.Next<typename Map::key_type>();
    map.insert_or_assign(std::move(key), fields.Next<typename Map::mapped_type>());
}

void ReadAttribute(FieldReader& fields, SceneTree& tree, Segment& segment)
{
    const auto attribute = fields.Next<std::uint8_t>();
    // Checked before the number is turned into an Attribute.
    RequireOfStream(attribute < std::size(kAttributeNames), "an unknown attribute");
    tree.SetAttribute(segment, Attribute{attribute}, fields.Next<std::string>());
}

} // namespace

// The top is number 0 and the whole path at first, which matches the writer: it gives the top no
// Segment record.
TreeReader::TreeReader(SceneTree& tree, const Segment& top)
    : m_tree(tree), m_segments{top.key}, m_path{top.key}
{}

void TreeReader::Read(Opcode opcode, std::span<const std::uint8_t> bytes)
{
    // The two sides must differ: before the header only a Header passes, and after it anything but
    // a Header.
    RequireOfStream(m_hasHeader != (opcode == Opcode::Header), "the header is not the first record");
    FieldReader fields(bytes);
    ReadFields(opcode, fields);
    RequireOfStream(fields.AtEnd(), "a record that is longer than its fields");
    m_hasHeader = true;
    m_done = opcode == Opcode::End;
}

void TreeReader::ReadFields(Opcode opcode, FieldReader& fields)
{
    Segment& segment = m_tree.GetSegment(m_path.back());
    switch (opcode) {
    case Opcode::Header:
        if (fields.Next<std::int32_t>() > kStreamVersion)
            throw LaterStreamVersion();
        return;
    case Opcode::Segment:
        return ReadSegment(fields);
    case Opcode::Option:
        return ReadEntry(fields, segment.options);
    case Opcode::Attribute:
        return ReadAttribute(fields, m_tree, segment);
    case Opcode::Matrix:
        segment.matrix = fields.Next<SceneMatrix>();
        return;
    case Opcode::TextureMatrix:
        segment.textureMatrix = fields.Next<SceneMatrix>();
        return;
    case Opcode::ClipRegion:
        return fields(segment.clipRegion);
    case Opcode::Texture:
        return ReadEntry(fields, segment.textures);
    case Opcode::UserData:
        return ReadEntry(fields, segment.userData);
    case Opcode::Geometry:
        m_tree.Insert(segment, ReadGeometry(fields));
        return;
    case Opcode::Include:
        return ReadInclude(fields);
    case Opcode::End:
        return;
    }
    throw GraphicsError("an unknown opcode");
}

void TreeReader::ReadSegment(FieldReader& fields)
{
    const auto depth = fields.Next<std::uint32_t>();
    const auto name = fields.Next<std::string>();
    // A depth equal to the path's length makes a child of the current segment; anything deeper
    // would have no owner.
    RequireOfStream(depth <= m_path.size(), "a segment without an owner");
    RequireOfStream(depth <= kDeepestNesting, "segments that are nested too deeply");

    // With the path top, A, B, a depth of 2 picks A as the owner, and the path becomes top, A and
    // the new segment. Depth 0 starts a tree of its own in the include library.
    Segment& owner = depth > 0 ? m_tree.GetSegment(m_path[depth - 1])
                               : m_tree.MakeChild(m_tree.MakePath(m_tree.Root(), "include library"), "");
    m_path.resize(depth);
    m_path.push_back(m_segments.emplace_back(m_tree.MakeChild(owner, name).key));
}

void TreeReader::ReadInclude(FieldReader& fields)
{
    const auto including = fields.Next<std::uint32_t>();
    const auto included = fields.Next<std::uint32_t>();
    RequireOfStream(including < m_segments.size() && included < m_segments.size(),
                    "an include of no segment");
    m_tree.Include(m_tree.GetSegment(m_segments[including]), m_tree.GetSegment(m_segments[included]));
}

} // namespace standin
