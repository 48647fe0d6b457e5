/*
 * Creates, finds, moves and deletes the segments and geometry of the tree. Two tables lead from a
 * key to its segment or to the segment that owns the geometry, and must change together with the
 * maps inside the segments. One counter supplies both keys and moments, so comparing two of them
 * tells which came first. Paths are taken apart one component at a time, and each component is one
 * step from segment to segment. Inserting, moving and including also leave marks up the chain of
 * owners, from which the attribute settings tell whether geometry may have come since a value was
 * made.
 */
#include "standin/graphics/scene_tree.h"

#include "standin/graphics/geometry_checks.h"

#include <algorithm>
#include <charconv>

namespace standin {
namespace {

constexpr char kUnnamedMark = '@';

std::string_view TakeComponent(std::string_view& path)
{
    const std::string_view component = path.substr(0, path.find('/'));
    // "a/b" gives "a" and leaves "b". A leading slash gives an empty component, on which Step
    // stays where it is.
    path.remove_prefix(std::min(component.size() + 1, path.size()));
    return component;
}

Segment* FindChild(const Segment& owner, std::string_view name)
{
    // A real name goes first, so a child that is actually called "@5" wins over the unnamed child
    // with key 5.
    if (Segment* child = owner.childrenByName.Find(name))
        return child;
    if (!name.starts_with(kUnnamedMark))
        return nullptr;

    // Stays kNoKey when no number follows the mark.
    SceneKey key = kNoKey;
    std::from_chars(name.data() + 1, name.data() + name.size(), key);
    const auto found = owner.children.find(key);
    // The mark reaches only unnamed children; a named one is not found by its key.
    return found != owner.children.end() && found->second->name.empty() ? found->second : nullptr;
}

void Attach(Segment& child, Segment& owner)
{
    child.owner = &owner;
    owner.children.emplace_hint(owner.children.end(), child.key, &child);
    // Unnamed children stay out of the index, so looking up the empty name finds none of them.
    if (!child.name.empty())
        owner.childrenByName.Add(child);
}

/// Tells the segment and those above it that geometry came into it at that moment.
void MarkNewGeometry(Segment* segment, SceneKey moment)
{
    // An owner's mark is never older than that of a segment below it, so the climb can stop at the
    // first one that is new enough.
    for (; segment && segment->newestGeometry < moment; segment = segment->owner)
        segment->newestGeometry = moment;
}

void MarkIncludes(Segment* segment)
{
    // Stops at the first marked segment, since those above it are marked already. The mark is not
    // cleared when an include leaves; it says only that a search is worthwhile.
    for (; segment && !segment->includesBelow; segment = segment->owner)
        segment->includesBelow = true;
}

void Detach(const Segment& child)
{
    if (!child.owner)
        throw GraphicsError("the root segment stays where it is");
    child.owner->children.erase(child.key);
    if (!child.name.empty())
        child.owner->childrenByName.Remove(child);
}

} // namespace

// m_root is declared last, so the counter and tables that NewSegment uses are ready by then. The
// root gets key 1.
SceneTree::SceneTree() : m_root(&NewSegment()) {}

Segment& SceneTree::NewSegment()
{
    m_segments.Set(++m_lastKey, std::make_unique<Segment>());
    Segment& segment = GetSegment(m_lastKey);
    segment.key = m_lastKey;
    return segment;
}

Segment* SceneTree::FindSegment(SceneKey key) { return m_segments.Find(key); }

Segment& SceneTree::GetSegment(SceneKey key)
{
    Segment* segment = FindSegment(key);
    if (!segment)
        throw GraphicsError("the key names no segment");
    return *segment;
}

Geometry& SceneTree::GetGeometry(SceneKey key)
{
    Segment* owner = m_geometryOwners.Find(key);
    if (!owner)
        throw GraphicsError("the key names no geometry");
    return owner->geometry.at(key);
}

Segment& SceneTree::OwnerOf(SceneKey key)
{
    // Segments and geometry draw their keys from the same counter, so a key found here cannot also
    // name a segment.
    if (Segment* owner = m_geometryOwners.Find(key))
        return *owner;
    Segment* owner = GetSegment(key).owner;
    if (!owner)
        throw GraphicsError("the root segment has no owner");
    return *owner;
}

Segment* SceneTree::Step(Segment& from, std::string_view component) const
{
    if (component.empty() || component == ".")
        return &from;
    // Above the root is the root itself, so surplus ".." components do no harm.
    if (component == "..")
        return from.owner ? from.owner : m_root;
    return FindChild(from, component);
}

Segment* SceneTree::FindPath(Segment& from, std::string_view path) const
{
    Segment* segment = path.starts_with('/') ? m_root : &from;
    while (segment && !path.empty())
        segment = Step(*segment, TakeComponent(path));
    return segment;
}

Segment& SceneTree::MakePath(Segment& from, std::string_view path)
{
    Segment* segment = path.starts_with('/') ? m_root : &from;
    while (!path.empty()) {
        const std::string_view component = TakeComponent(path);
        Segment* next = Step(*segment, component);
        segment = next ? next : &MakeChild(*segment, component);
    }
    return *segment;
}

std::vector<Segment*> SceneTree::FindMatches(Segment& from, std::string_view pattern) const
{
    std::vector<Segment*> matches = {pattern.starts_with('/') ? m_root : &from};
    while (!pattern.empty()) {
        const std::string_view component = TakeComponent(pattern);
        const bool isWild = component.find('*') != std::string_view::npos;
        std::vector<Segment*> next;
        for (Segment* segment : matches) {
            if (isWild) {
                for (const auto& [key, child] : segment->children) {
                    // Compares the stored name, so "*" takes in unnamed children but "@*" does
                    // not.
                    if (MatchesWildcards(child->name, component))
                        next.push_back(child);
                }
            } else if (Segment* child = Step(*segment, component)) {
                next.push_back(child);
            }
        }
        matches = std::move(next);
    }
    return matches;
}

std::string SceneTree::PathOf(const Segment& segment)
{
    // Written backwards, from the segment up to the root.
    std::string path;
    for (const Segment* level = &segment; level->owner; level = level->owner) {
        const std::string unnamed = level->name.empty() ? kUnnamedMark + std::to_string(level->key) : "";
        const std::string& name = level->name.empty() ? unnamed : level->name;
        // For the unnamed segment 7 below "a", this collects "7@/a/", which reversed reads
        // "/a/@7".
        path.append(name.rbegin(), name.rend()).push_back('/');
    }
    std::ranges::reverse(path);
    return path.empty() ? "/" : path;
}

Segment& SceneTree::MakeChild(Segment& owner, std::string_view name)
{
    if (name == "." || name == ".." || name.find('/') != std::string_view::npos)
        throw GraphicsError("a path is not a segment name");
    if (Segment* existing = FindChild(owner, name))
        return *existing;

    Segment& child = NewSegment();
    // Must come before Attach, which files the child under its name.
    child.name = name;
    Attach(child, owner);
    return child;
}

SceneKey SceneTree::Insert(Segment& owner, Geometry geometry)
{
    // Comes first, so that refused geometry uses up no key and leaves the tree as it was.
    CheckGeometry(geometry);
    // The new key is higher than those in the map, so the end is the right hint.
    owner.geometry.emplace_hint(owner.geometry.end(), ++m_lastKey, std::move(geometry));
    m_geometryOwners.Set(m_lastKey, &owner);
    MarkNewGeometry(&owner, m_lastKey);
    return m_lastKey;
}

void SceneTree::Move(SceneKey key, Segment& owner)
{
    if (Segment* formerOwner = m_geometryOwners.Find(key)) {
        // Hands over the map's node itself: the geometry keeps its key and its address.
        owner.geometry.insert(formerOwner->geometry.extract(key));
        m_geometryOwners.Set(key, &owner);
        return;
    }

    Segment& segment = GetSegment(key);
    // Checked before anything is detached, so a refused move changes nothing. The root fails here
    // as well, because the owner lies within it.
    if (IsWithin(owner, segment))
        throw GraphicsError("a segment cannot be moved into itself");
    // Must precede Attach, which overwrites the owner that Detach works from.
    Detach(segment);
    Attach(segment, owner);
    // What lies inside keeps its old keys, so this moment is what shows that it came here later.
    segment.arrived = ++m_lastKey;
    MarkNewGeometry(&segment, segment.arrived);
    // The new owners have not yet heard of includes inside the moved segment.
    if (segment.includesBelow)
        MarkIncludes(&owner);
}

void SceneTree::Include(Segment& including, const Segment& included)
{
    including.includes.push_back(included.key);
    // Runs parallel to includes: the same index gives the moment of that include.
    including.includedAt.push_back(++m_lastKey);
    MarkNewGeometry(&including, m_lastKey);
    MarkIncludes(&including);
}

void SceneTree::Delete(SceneKey key)
{
    if (m_geometryOwners.Find(key)) {
        m_geometryOwners.Take(key)->geometry.erase(key);
        return;
    }

    // Throws for the root before anything is taken from the tables. Only the top one needs
    // detaching, as those below go with their owners.
    Detach(GetSegment(key));
    for (std::vector<SceneKey> doomed = {key}; !doomed.empty();) {
        // Keeps the segment alive to the end of this pass, while its children's keys are gathered
        // and its geometry is struck from the table.
        const std::unique_ptr<Segment> segment = m_segments.Take(doomed.back());
        doomed.pop_back();
        for (const auto& [childKey, child] : segment->children)
            doomed.push_back(childKey);
        for (const auto& [geometryKey, geometry] : segment->geometry)
            m_geometryOwners.Take(geometryKey);
    }
}

bool IsWithin(const Segment& segment, const Segment& other)
{
    const Segment* level = &segment;
    while (level && level != &other)
        level = level->owner;
    return level != nullptr;
}

} // namespace standin
