/*
 * Lists the segments of a tree before anything is written, then turns them into records one call
 * at a time. If a listed segment has includes, the trees they reach are listed after the main one,
 * each starting again at depth 0. Include records refer to segments by their place in that list,
 * so they come after all segments, just before the End record. The list holds pointers, so the
 * segments have to stay alive until the writer is done.
 */
#include "standin/graphics/stream/tree_writer.h"

#include "standin/graphics/stream/records.h"
#include "standin/graphics/tree_walk.h"

#include <unordered_set>

namespace standin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The size is not known until the fields are written, so a zero holds its place and is overwritten
// afterwards. The place is found by index, since the vector may have moved its bytes as it grew.
void WriteRecordWith(Bytes& bytes, Opcode opcode, const auto& writeFields)
{
    FieldWriter fields(bytes);
    std::uint32_t size = 0;
    fields(opcode, size);
    const std::size_t start = bytes.size();
    writeFields(fields);

    RequireOfStream(bytes.size() - start <= kLargestRecord, "a record that is too large");
    size = static_cast<std::uint32_t>(bytes.size() - start);
    std::memcpy(&bytes[start - sizeof size], &size, sizeof size);
}

void WriteRecord(Bytes& bytes, Opcode opcode, const auto&... values)
{
    WriteRecordWith(bytes, opcode, [&](FieldWriter& fields) { fields(values...); });
}

void WriteContents(Bytes& bytes, const Segment& segment)
{
    for (const auto& [name, value] : segment.options)
        WriteRecord(bytes, Opcode::Option, name, value);
    for (const auto& [attribute, texts] : segment.attributes) {
        // An attribute with several texts becomes one record for each, in their order.
        for (const std::string& text : texts)
            WriteRecord(bytes, Opcode::Attribute, static_cast<std::uint8_t>(attribute), text);
    }
    if (segment.matrix)
        WriteRecord(bytes, Opcode::Matrix, *segment.matrix);
    if (segment.textureMatrix)
        WriteRecord(bytes, Opcode::TextureMatrix, *segment.textureMatrix);
    if (!segment.clipRegion.empty())
        WriteRecord(bytes, Opcode::ClipRegion, segment.clipRegion);
    for (const auto& [name, definition] : segment.textures)
        WriteRecord(bytes, Opcode::Texture, name, definition);
    for (const auto& [index, data] : segment.userData)
        WriteRecord(bytes, Opcode::UserData, index, data);
    for (const auto& entry : segment.geometry)
        WriteRecordWith(bytes, Opcode::Geometry,
                        [&](FieldWriter& fields) { WriteGeometry(fields, entry.second); });
}

// The tops of the other trees that this one reaches through includes. To include an owner of the top is
// to go round in a circle, and is not followed.
std::vector<const Segment*> IncludedTrees(SceneTree& tree, const Segment& top)
{
    // Holds the top's own segments as well as the included ones, so nothing is visited twice and
    // includes that form a ring still come to an end.
    std::unordered_set<const Segment*> seen = {&top};
    std::vector<const Segment*> pending = {&top};
    std::vector<const Segment*> included;
    while (!pending.empty()) {
        const Segment& segment = *pending.back();
        pending.pop_back();
        for (const auto& [key, child] : segment.children) {
            if (seen.insert(child).second)
                pending.push_back(child);
        }
        for (const SceneKey key : segment.includes) {
            // An include whose segment is not found is passed over.
            const Segment* other = tree.FindSegment(key);
            if (other && !IsWithin(top, *other) && seen.insert(other).second)
                pending.push_back(included.emplace_back(other));
        }
    }
    // A segment whose owner was also reached is written with that owner's tree. If X is included
    // first and its owner Y later, only Y stays in the list.
    std::erase_if(included, [&](const Segment* segment) { return seen.contains(segment->owner); });
    return included;
}

} // namespace

void WriteHeader(Bytes& bytes, std::int32_t version) { WriteRecord(bytes, Opcode::Header, version); }

TreeWriter::TreeWriter(SceneTree& tree, const Segment& top)
{
    List(top);
    if (!m_hasIncludes)
        return;
    for (const Segment* included : IncludedTrees(tree, top))
        List(*included);
}

void TreeWriter::List(const Segment& top)
{
    std::uint32_t depth = 0;
    const auto enter = [&](const Segment& segment) {
        // The same limit as the reader's, tested while listing and so before any segment is
        // written.
        RequireOfStream(depth <= kDeepestNesting, "segments that are nested too deeply");
        m_segments.push_back({&segment, depth++});
        m_hasIncludes |= !segment.includes.empty();
    };
    WalkTree(top, enter, [&](const Segment&) { --depth; });
}

void TreeWriter::WriteNext(Bytes& bytes)
{
    // With three segments, calls one to three write them and the fourth writes the includes and
    // the end. That leaves m_written at 4, which is what IsDone waits for.
    if (m_written < m_segments.size()) {
        const auto [segment, depth] = m_segments[m_written];
        // The first one becomes whichever segment is open when the stream is read.
        if (m_written > 0)
            WriteRecord(bytes, Opcode::Segment, depth, segment->name);
        WriteContents(bytes, *segment);
    } else {
        if (m_hasIncludes)
            WriteIncludes(bytes);
        WriteRecord(bytes, Opcode::End);
    }
    ++m_written;
}

void TreeWriter::WriteIncludes(Bytes& bytes) const
{
    std::unordered_map<SceneKey, std::uint32_t> numbers;
    // The size before each insertion is the segment's number, from 0 up in stream order, as the
    // reader counts them.
    for (const Entry& entry : m_segments)
        numbers.emplace(entry.segment->key, static_cast<std::uint32_t>(numbers.size()));

    for (const Entry& entry : m_segments) {
        for (const SceneKey included : entry.segment->includes) {
            // Leaves out includes whose target is not in the stream, such as an owner of the top.
            if (numbers.contains(included))
                WriteRecord(bytes, Opcode::Include, numbers[entry.segment->key], numbers[included]);
        }
    }
}

} // namespace standin
