/*
 * Writes a scene as one JSON object: first the messages, late changes and other records, then the
 * segment tree under "root". The tree is streamed while WalkTree passes through it. On entering a
 * segment, SegmentJson builds its contents and LeftOpen prints them without the closing brace; on
 * leaving, the list of children and the segment are closed. The segments use the same keys that
 * MergeSegments reads.
 */
#include "host/scene_json.h"

#include "standin/graphics/tree_walk.h"

using namespace standin;

namespace {

// Leaves the key out for an empty value, so a reader must take a missing key as empty.
void PutUnlessEmpty(Json& object, const char* key, const auto& value)
{
    if (!value.empty())
        object[key] = value;
}

// GeometryJson picks among these overloads by the type held in the variant. This one serves
// geometry without details, and std::visit would not compile if it were gone.
void AddDetails(Json& /*json*/, std::monostate /*nothing*/) {}

void AddDetails(Json& json, const SurfaceDetails& surface)
{
    // A surface with rows is printed as a grid, by its two sizes. Otherwise the face list is
    // printed even when empty, under the key that tells strips from faces.
    if (surface.rows > 0)
        json.update({{"rows", surface.rows}, {"columns", surface.columns}});
    else
        json[surface.facesAreStrips ? "strips" : "faces"] = surface.faces;
    PutUnlessEmpty(json, "normals", surface.normals);
    PutUnlessEmpty(json, "parameters", surface.parameters);
    PutUnlessEmpty(json, "options", surface.options);
}

void AddDetails(Json& json, const EllipseDetails& arc)
{
    json.update({{"start", arc.start}, {"end", arc.end}});
}
void AddDetails(Json& json, const TextDetails& text)
{
    json.update({{"text", text.text}, {"angle", text.angle}});
}

void AddDetails(Json& json, const ImageDetails& image)
{
    json.update(
        {{"name", image.name}, {"format", image.format}, {"width", image.width}, {"height", image.height}});
}

Json GeometryJson(const Geometry& geometry)
{
    Json json = {{"type", kGeometryTypeNames[static_cast<std::size_t>(geometry.type)]},
                 {"points", geometry.points}};
    std::visit([&](const auto& details) { AddDetails(json, details); }, geometry.details);
    return json;
}

/// All of a segment but its children.
Json SegmentJson(SceneTree& tree, const Segment& segment)
{
    Json json = {{"name", segment.name}};
    PutUnlessEmpty(json, "options", segment.options);
    for (const auto& [attribute, texts] : segment.attributes) {
        if (!texts.empty())
            json["attributes"][std::string(kAttributeNames[static_cast<std::size_t>(attribute)])] = texts;
    }
    if (segment.matrix)
        json["matrix"] = *segment.matrix;
    if (segment.textureMatrix)
        json["texture_matrix"] = *segment.textureMatrix;
    PutUnlessEmpty(json, "textures", segment.textures);
    PutUnlessEmpty(json, "clip_region", segment.clipRegion);
    // A key that leads to no segment is skipped. The list comes into being with its first path, so
    // a segment without any gets no "includes" key.
    for (const SceneKey key : segment.includes) {
        if (const Segment* included = tree.FindSegment(key))
            json["includes"].push_back(SceneTree::PathOf(*included));
    }
    for (const auto& [key, geometry] : segment.geometry)
        json["geometry"].push_back(GeometryJson(geometry));
    return json;
}

/// Without its closing brace, so that more keys can follow.
std::string LeftOpen(const Json& object)
{
    // Turns {"name":"a"} into {"name":"a" so that the caller can go on with a comma and another
    // key. The object must hold at least one key, or that comma would follow the bare brace; both
    // callers see to this.
    std::string text = Dump(object);
    text.pop_back();
    return text;
}

Json LateChangesJson(const std::vector<LateChange>& changes)
{
    // Made as an array from the start, so that no changes print as [] and not as null.
    Json json = Json::array();
    for (const LateChange& change : changes) {
        json.push_back({{"segment", change.segment},
                        {"attribute", kAttributeNames[static_cast<std::size_t>(change.attribute)]},
                        {"setting", change.setting},
                        {"before", change.before},
                        {"after", change.after}});
    }
    return json;
}

Json MessagesJson(const std::vector<Message>& messages)
{
    Json json = Json::array();
    for (const Message& message : messages)
        json.push_back({{"caption", message.caption}, {"text", message.text}});
    return json;
}

} // namespace

// A segment at a time, on a line of its own: the tree can be too large and too deep to be one value.
void PrintSceneJson(std::ostream& out, Viewer& viewer, const Document& document, const Json& records)
{
    out << LeftOpen({{"messages", MessagesJson(viewer.messages)},
                     {"open_segments", viewer.thread.kit.OpenSegmentCount()},
                     {"late_changes", LateChangesJson(viewer.tree.lateChanges)},
                     {"model", SceneTree::PathOf(viewer.tree.GetSegment(document.model.key))},
                     {"viewer", records}})
        << R"(,"root":)";
    const auto enter = [&](const Segment& segment) {
        // The comma goes before each child but the first, which is recognised by comparing
        // addresses with the first entry of the owner's children. This relies on the walk visiting
        // children in that same order. The root has no owner and gets no comma.
        const bool followsSibling = segment.owner && segment.owner->children.begin()->second != &segment;
        out << (followsSibling ? ",\n" : "\n") << LeftOpen(SegmentJson(viewer.tree, segment))
            << R"(,"children":[)";
    };
    WalkTree(viewer.tree.Root(), enter, [&](const Segment&) { out << "]}"; });
    out << "}\n";
}
