// The kit's operations on segments: opening, moving, searching and asking.
#include "standin/graphics/graphics_kit.h"

#include <algorithm>

namespace standin {
namespace {

// One slot per thread, not owning: the kit's constructor fills it and its destructor empties it.
thread_local GraphicsKit* g_currentKit = nullptr;

// Accepts a type name in any case, alone or with a plural ending: "meshes" against "mesh" leaves
// "es". A wanted text shorter than the type leaves no ending and fails the comparison.
bool NamesType(std::string_view wanted, std::string_view type)
{
    const std::string_view ending = wanted.substr(std::min(type.size(), wanted.size()));
    return EqualsNoCase(wanted.substr(0, type.size()), type) &&
           (ending.empty() || ending == "s" || ending == "es");
}

bool NamesSegments(std::string_view wanted)
{
    return NamesType(wanted, "segment") || NamesType(wanted, "subsegment");
}

// Lists the children or the geometry of one segment, not what lies deeper. A wanted name that fits
// no type gives an empty list.
std::vector<std::pair<std::string_view, SceneKey>> ContentsOf(const Segment& segment, std::string_view wanted)
{
    std::vector<std::pair<std::string_view, SceneKey>> contents;
    if (NamesSegments(wanted)) {
        for (const auto& [key, child] : segment.children)
            contents.emplace_back("segment", key);
        return contents;
    }
    for (const auto& [key, geometry] : segment.geometry) {
        // The type's number is the index here, so the names must stand in the order of the
        // enumeration.
        const std::string_view type = kGeometryTypeNames[static_cast<std::size_t>(geometry.type)];
        if (NamesType(wanted, type))
            contents.emplace_back(type, key);
    }
    return contents;
}

} // namespace

GraphicsKit::GraphicsKit(SceneTree& tree) : m_tree(tree) { g_currentKit = this; }
GraphicsKit::~GraphicsKit() { g_currentKit = nullptr; }

GraphicsKit& GraphicsKit::Current()
{
    if (!g_currentKit)
        throw GraphicsError("this thread has no graphics kit");
    return *g_currentKit;
}

Segment& GraphicsKit::Open() const
{
    if (m_open.empty())
        throw GraphicsError("no segment is open");
    return *m_open.back();
}

// A leading slash starts from the root, so such a path works with no segment open. Any other path
// needs one, and Open throws without it.
Segment& GraphicsKit::StartOf(Text path) const { return path.starts_with('/') ? m_tree.Root() : Open(); }
Segment* GraphicsKit::FindPath(Text path) const { return m_tree.FindPath(StartOf(path), path); }
Segment& GraphicsKit::MakePath(Text path) { return m_tree.MakePath(StartOf(path), path); }
int GraphicsKit::OpenSegmentCount() const { return static_cast<int>(m_open.size()); }

// For callers that need the segment to exist already, where MakePath would create it.
Segment& GraphicsKit::GetPath(Text path) const
{
    Segment* segment = FindPath(path);
    if (!segment)
        throw GraphicsError("no segment has the path " + std::string(path));
    return *segment;
}

// Ink goes into the segment that was open when it began, so opening another one, like closing, restarts it.
SceneKey GraphicsKit::Push(Segment& segment)
{
    m_open.push_back(&segment);
    m_ink = kNoKey;
    return segment.key;
}

SceneKey GraphicsKit::OpenPath(Text path)
{
    // An empty path has nothing to look up, so it goes to MakeChild under the open segment.
    return Push(path.empty() ? m_tree.MakeChild(Open(), path) : MakePath(path));
}

SceneKey GraphicsKit::OpenSegment(const char* path) { return OpenPath(path); }
SceneKey GraphicsKit::OpenSegment(const EString& path) { return OpenPath(path.GetAsUTF8()); }
void GraphicsKit::OpenSegmentByKey(SceneKey key) { Push(m_tree.GetSegment(key)); }

void GraphicsKit::CloseSegment()
{
    if (m_open.empty())
        throw GraphicsError("no segment is open to be closed");
    m_open.pop_back();
    m_ink = kNoKey;
}

void GraphicsKit::IncludeSegment(Text path)
{
    Segment& included = MakePath(path);
    m_tree.Include(Open(), included);
}

void GraphicsKit::DeleteSegment(Text path) { DeleteByKey(GetPath(path).key); }

void GraphicsKit::DeleteByKey(SceneKey key)
{
    const Segment* doomed = m_tree.FindSegment(key);
    // The stack of open segments holds plain pointers, which deletion would leave dangling. A key
    // that names no segment skips this test and goes straight to the tree.
    if (doomed && std::ranges::any_of(m_open, [&](const Segment* open) { return IsWithin(*open, *doomed); }))
        throw GraphicsError("an open segment cannot be deleted");
    m_tree.Delete(key);
}

// The new owner comes from MakePath, so it need not exist beforehand.
void GraphicsKit::MoveByKey(SceneKey key, Text owner) { m_tree.Move(key, MakePath(owner)); }

void GraphicsKit::BeginSegmentSearch(Text pattern)
{
    // Paths are kept instead of pointers, so a caller may delete segments while it goes through
    // the hits.
    std::vector<std::string> paths;
    for (const Segment* match : m_tree.FindMatches(StartOf(pattern), pattern))
        paths.push_back(SceneTree::PathOf(*match));
    m_segmentSearches.Begin(std::move(paths));
}

int GraphicsKit::ShowSegmentCount() { return m_segmentSearches.Count(); }
bool GraphicsKit::FindSegment(std::string& path) { return m_segmentSearches.Next(path); }
void GraphicsKit::EndSegmentSearch() { m_segmentSearches.End(); }

void GraphicsKit::BeginContentsSearch(Text segment, Text type)
{
    // The contents are gathered before the search begins, so a path that is not found throws and
    // leaves no search to end.
    m_contentsSearches.Begin(ContentsOf(GetPath(segment), type));
}

bool GraphicsKit::FindContents(std::string& type, SceneKey& key)
{
    std::pair<Text, SceneKey> hit;
    if (!m_contentsSearches.Next(hit))
        return false;
    // Copies the type's name into the caller's string. When the hits have run out, both outputs
    // keep their old values.
    std::tie(type, key) = hit;
    return true;
}

void GraphicsKit::EndContentsSearch() { m_contentsSearches.End(); }

// Works on a copy of the stack, so opening or closing segments meanwhile does not change the
// count.
void GraphicsKit::BeginOpenSegmentSearch() { m_openSegmentSearches.Begin(m_open); }
int GraphicsKit::ShowOpenSegmentCount() { return m_openSegmentSearches.Count(); }
void GraphicsKit::EndOpenSegmentSearch() { m_openSegmentSearches.End(); }

void GraphicsKit::BeginTextureSearch()
{
    std::vector<std::string> names;
    for (const auto& [name, definition] : Open().textures)
        names.push_back(name);
    m_textureSearches.Begin(std::move(names));
}

bool GraphicsKit::FindTexture(std::string& name) { return m_textureSearches.Next(name); }
void GraphicsKit::EndTextureSearch() { m_textureSearches.End(); }

std::string GraphicsKit::ShowSegment(SceneKey key) { return SceneTree::PathOf(m_tree.GetSegment(key)); }
std::string GraphicsKit::ShowPathnameExpansion(Text segment) { return SceneTree::PathOf(GetPath(segment)); }

SceneKey GraphicsKit::ShowOwnerByKey(SceneKey key, std::string& path)
{
    const Segment& owner = m_tree.OwnerOf(key);
    path = SceneTree::PathOf(owner);
    return owner.key;
}

int GraphicsKit::ShowExistence(Text what)
{
    if (what == "modelling matrix")
        return Open().matrix ? 1 : 0;
    // Children are counted directly, without building a list. Otherwise the answer is the number
    // of matching geometries, so "lines" gives 3 for a segment with three lines.
    return static_cast<int>(NamesSegments(what) ? Open().children.size() : ContentsOf(Open(), what).size());
}

std::string GraphicsKit::ShowOneUserOption(Text name)
{
    const auto found = Open().options.find(name);
    // An option that is not set and one set to nothing both come back as an empty string.
    return found == Open().options.end() ? std::string() : found->second;
}

} // namespace standin
