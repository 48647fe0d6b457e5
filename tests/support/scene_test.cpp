/*
 * Sets up a viewer with one document, keeps the document's model segment open while a test draws,
 * and answers questions about the resulting segment tree. The constructor opens the model segment,
 * and the destructor checks that opens and closes were balanced before it releases the add-ins.
 * Paths start at the model segment; where Exists returns false for a missing one, SegmentAt
 * throws, and with it the queries built on it.
 */
#include "tests/support/scene_test.h"

#include "addin/core/host_context.h"
#include "addin/import/line_patterns.h"

using standin::Geometry;
using standin::SceneTree;
using standin::Segment;

namespace {

// Called from the constructor's initializer list, so that the host context is set before the
// document is made. This needs the fixture to declare viewer before document.
standin::Document& StartViewer(standin::Viewer& viewer)
{
    g_hostContext = &viewer.context;
    return viewer.NewDocument("test");
}

void CollectGeometry(const Segment& segment, std::vector<Geometry>& found)
{
    for (const auto& [key, geometry] : segment.geometry)
        found.push_back(geometry);
    for (const auto& [key, child] : segment.children)
        CollectGeometry(*child, found);
}

// Visits in the same order as CollectGeometry: a segment's own geometry first, then each child's
// whole subtree. The index given to GeometryKey counts in this order.
void CollectKeys(const Segment& segment, const std::function<bool(const Geometry&)>& wanted,
                 std::vector<SceneKey>& found)
{
    for (const auto& [key, geometry] : segment.geometry) {
        if (wanted(geometry))
            found.push_back(key);
    }
    for (const auto& [key, child] : segment.children)
        CollectKeys(*child, wanted, found);
}

// The outermost segment comes first, since each owner is inserted in front of what it owns.
std::vector<const Segment*> ChainTo(const Segment& segment)
{
    std::vector<const Segment*> chain;
    for (const Segment* level = &segment; level; level = level->owner)
        chain.insert(chain.begin(), level);
    return chain;
}

} // namespace

void PrintTo(const EString& text, std::ostream* out) { *out << testing::PrintToString(text.GetAsUTF8()); }

// Has to be in the namespace of LateChange, because googletest finds PrintTo through
// argument-dependent lookup.
void standin::PrintTo(const LateChange& change, std::ostream* out)
{
    *out << change.segment << ": " << kAttributeNames[static_cast<std::size_t>(change.attribute)] << " "
         << change.setting << " went from " << change.before << " to " << change.after;
}

SceneTest::SceneTest() : viewer(CurrentThreadId()), document(StartViewer(viewer))
{
    ForgetDefinedLineStyles();
    viewer.thread.kit.OpenSegmentByKey(document.model.key);
}

SceneTest::~SceneTest()
{
    const standin::GraphicsKit& kit = viewer.thread.kit;
    EXPECT_EQ(kit.OpenSegmentCount(), m_modelIsOpen ? 1 : 0)
        << "segments were left open, or too many were closed";
    EXPECT_THAT(viewer.tree.lateChanges, testing::IsEmpty())
        << "settings changed under geometry drawn with them";
    // The count alone would also pass if a test closed the model segment and left a different one
    // open, so the key is compared too.
    if (m_modelIsOpen && kit.OpenSegmentCount() == 1) {
        EXPECT_EQ(kit.Open().key, document.model.key) << "another segment took the model segment's place";
    }
    // The add-ins are released with this viewer's context in place, even if a test has put another
    // there. Afterwards the pointer is cleared, because the viewer it points into is destroyed
    // with the fixture.
    g_hostContext = &viewer.context;
    viewer.ReleaseAddIns();
    g_hostContext = nullptr;
}

void SceneTest::CloseModel()
{
    viewer.thread.kit.CloseSegment();
    // Tells the destructor to expect no open segment instead of one.
    m_modelIsOpen = false;
}

bool SceneTest::Exists(std::string_view path)
{
    return viewer.tree.FindPath(viewer.tree.GetSegment(document.model.key), path);
}

Segment& SceneTest::SegmentAt(std::string_view path)
{
    Segment* segment = viewer.tree.FindPath(viewer.tree.GetSegment(document.model.key), path);
    if (!segment)
        throw std::runtime_error("the scene has no segment " + std::string(path));
    return *segment;
}

std::vector<std::string> SceneTest::ChildNames(std::string_view path)
{
    std::vector<std::string> names;
    for (const auto& [key, child] : SegmentAt(path).children)
        names.push_back(child->name);
    return names;
}

std::string SceneTest::Option(std::string_view path, std::string_view name)
{
    return EDbUserOptions(SegmentAt(path).key).GetOption(name).GetAsUTF8();
}

std::vector<std::string> SceneTest::Texts(std::string_view path, standin::Attribute attribute)
{
    // Looks at what the segment itself sets, not at what it inherits; an attribute it does not set
    // gives an empty list.
    const auto& attributes = SegmentAt(path).attributes;
    return attributes.contains(attribute) ? attributes.at(attribute) : std::vector<std::string>();
}

std::string SceneTest::DrawnWith(SceneKey geometry, standin::Attribute attribute, std::string_view setting)
{
    return viewer.tree.DrawnWith(geometry, attribute, setting);
}

// Climbs from the geometry's segment to the nearest owner that the includer lists, then joins the
// includer's chain to the part climbed. If a/b includes lib/bolt and the geometry is in
// lib/bolt/face, the chain ends in a, b, bolt, face. The segment lib is left out, so its settings
// have no effect here.
std::string SceneTest::DrawnWith(std::string_view includer, SceneKey geometry, standin::Attribute attribute,
                                 std::string_view setting)
{
    const Segment& including = SegmentAt(includer);
    std::vector<const Segment*> below;
    for (const Segment* level = &viewer.tree.OwnerOf(geometry); level; level = level->owner) {
        below.insert(below.begin(), level);
        if (std::ranges::find(including.includes, level->key) != including.includes.end()) {
            std::vector<const Segment*> chain = ChainTo(including);
            chain.insert(chain.end(), below.begin(), below.end());
            return SceneTree::DrawnWith(chain, attribute, setting);
        }
    }
    throw std::runtime_error("the segment " + std::string(includer) + " does not include that geometry");
}

SceneKey SceneTest::GeometryKeyWhere(std::string_view path,
                                     const std::function<bool(const standin::Geometry&)>& wanted)
{
    std::vector<SceneKey> keys;
    CollectKeys(SegmentAt(path), wanted, keys);
    // No match and several matches both throw, with the number found in the message.
    if (keys.size() != 1)
        throw std::runtime_error(std::to_string(keys.size()) + " pieces of the geometry wanted below " +
                                 std::string(path));
    return keys.front();
}

SceneKey SceneTest::TextKey(std::string_view path, std::string_view text)
{
    return GeometryKeyWhere(path, [&](const Geometry& geometry) {
        // Geometry of another kind gives null here and does not match. The text must be equal as a
        // whole, not just contain the string.
        const auto* details = std::get_if<standin::TextDetails>(&geometry.details);
        return details && details->text == text;
    });
}

SceneKey SceneTest::GeometryKey(std::string_view path, standin::GeometryType type, std::size_t index)
{
    std::vector<SceneKey> keys;
    CollectKeys(
        SegmentAt(path), [&](const Geometry& geometry) { return geometry.type == type; }, keys);
    // The index starts at 0, so with two pieces of the type, 1 is the last valid one.
    if (index >= keys.size())
        throw std::runtime_error("too little geometry of that type below " + std::string(path));
    return keys[index];
}

std::vector<std::string> SceneTest::Includes(std::string_view path)
{
    // The trailing slash keeps a sibling whose name merely begins like the model's from matching.
    // An included segment below the model is given relative to it; one elsewhere keeps its full
    // path.
    const std::string model = SceneTree::PathOf(SegmentAt(".")) + "/";
    std::vector<std::string> paths;
    for (const SceneKey key : SegmentAt(path).includes) {
        const std::string included = SceneTree::PathOf(viewer.tree.GetSegment(key));
        paths.push_back(included.substr(included.starts_with(model) ? model.size() : 0));
    }
    return paths;
}

std::vector<Geometry> SceneTest::GeometryIn(std::string_view path)
{
    std::vector<Geometry> found;
    CollectGeometry(SegmentAt(path), found);
    return found;
}

std::vector<std::string> SceneTest::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const standin::Message& message : viewer.messages)
        texts.push_back(message.text.GetAsUTF8());
    return texts;
}

testing::Matcher<const std::vector<float>&> Near(const std::vector<float>& expected, float tolerance)
{
    // Pointwise also fails when the two lists differ in length.
    return testing::Pointwise(testing::FloatNear(tolerance), expected);
}

testing::Matcher<const SceneMatrix&> MatrixNear(const SceneMatrix& expected, float tolerance)
{
    return testing::Pointwise(testing::FloatNear(tolerance), expected);
}
