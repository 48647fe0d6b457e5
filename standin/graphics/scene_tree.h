// The graphics kit's database: one tree of segments, shared by all threads and documents.
//
// Nothing here recurses, because a document decides how deep the tree is.
#pragma once

#include "standin/graphics/key_table.h"
#include "standin/graphics/segment.h"

namespace standin {

/// A segment's own setting given a new value after geometry had been drawn under the old one.
struct LateChange {
    std::string segment;
    Attribute attribute{};
    std::string setting;
    std::string before;
    std::string after;
};

class SceneTree {
public:
    SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Segment& Root() const { return *m_root; }

    // By key. Keys are never used twice; one that names nothing raises GraphicsError, except in FindSegment.
    Segment* FindSegment(SceneKey key);
    Segment& GetSegment(SceneKey key);
    Geometry& GetGeometry(SceneKey key);
    Segment& OwnerOf(SceneKey key);

    // By path, which is absolute or starts at `from`.
    Segment* FindPath(Segment& from, std::string_view path) const;
    Segment& MakePath(Segment& from, std::string_view path);
    std::vector<Segment*> FindMatches(Segment& from, std::string_view pattern) const;
    /// A segment without a name appears as "@" and its key, which finds it again.
    static std::string PathOf(const Segment& segment);

    /// The child of that name, created when it is missing. The empty name always makes a new one.
    Segment& MakeChild(Segment& owner, std::string_view name);
    /// Raises GraphicsError for geometry whose counts or indexes do not fit its points.
    SceneKey Insert(Segment& owner, Geometry geometry);
    void Move(SceneKey key, Segment& owner);
    /// The geometry of the included segment is drawn in the including one from now on.
    void Include(Segment& including, const Segment& included);
    void Delete(SceneKey key);

    /// Keeps the text, and makes its settings: each replaces the segment's own setting of its name and those
    /// that it covers. A change of a value that geometry was already drawn with is kept in lateChanges.
    void SetAttribute(Segment& segment, Attribute attribute, std::string_view text);
    void UnsetAttribute(Segment& segment, Attribute attribute);
    /// Unsets one setting, and those that it covers, of the texts that the attribute was given.
    void UnsetSetting(Segment& segment, Attribute attribute, std::string_view name);

    /// The value of a setting that geometry is drawn with: the nearest one of its segment and those above it,
    /// or where a segment above locks it, that segment's. Empty when no segment makes it.
    /// The chain runs from the root down to the geometry's segment, by way of any include.
    static std::string DrawnWith(std::span<const Segment* const> chain, Attribute attribute,
                                 std::string_view setting);
    std::string DrawnWith(SceneKey geometry, Attribute attribute, std::string_view setting);

    std::vector<LateChange> lateChanges;
    bool checksLateChanges = true; ///< Off only where speed is measured.

    std::map<std::string, std::string> lineStyles;
    std::map<std::string, std::vector<std::int8_t>> glyphs;

private:
    Segment& NewSegment();
    Segment* Step(Segment& from, std::string_view component) const;

    SceneKey m_lastKey = 0;
    KeyTable<std::unique_ptr<Segment>> m_segments;
    KeyTable<Segment*> m_geometryOwners;
    Segment* m_root = nullptr;
};

/// Whether the segment is the other one or lies below it.
bool IsWithin(const Segment& segment, const Segment& other);

} // namespace standin
