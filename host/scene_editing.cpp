/*
 * Merges segments described in JSON into a segment tree, or deletes one segment by its path.
 * MergeSegments finds or makes the segment for each entry, lets MergeContents fill it, then queues
 * the entry's children. Options and textures are merged name by name, a matrix or clip region is
 * replaced when one is given, and includes and geometry are inserted beside those already there.
 * Malformed input raises an exception partway, and what was merged before it stays in the tree.
 */
#include "host/scene_editing.h"

using namespace standin;

namespace {

using Floats = std::vector<float>;

// The position of a name in the list becomes the enum's value, so the list must follow the order
// of the enum: the third name gives the value 2.
template <class Enum>
Enum Named(std::span<const std::string_view> names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::runtime_error("\"" + name + "\" is no attribute and no type of geometry");
    return static_cast<Enum>(found - names.begin());
}

const Json& ListIn(const Json& json)
{
    if (!json.is_array())
        throw std::runtime_error(std::string("a list was expected, not this ") + json.type_name());
    return json;
}

/// Empty when the key is left out.
const Json& ListAt(const Json& object, const char* key)
{
    // Static because a reference to it is returned, and MergeSegments keeps that address on its
    // stack.
    static const Json kEmpty = Json::array();
    return object.contains(key) ? ListIn(object.at(key)) : kEmpty;
}

void MergeTexts(const Json& object, const char* key, Options& texts)
{
    for (const auto& [name, text] : object.value(key, std::map<std::string, std::string>()))
        texts[name] = text;
}

SurfaceDetails SurfaceOf(const Json& json)
{
    const bool hasStrips = json.contains("strips");
    SurfaceDetails surface{.faces = json.value(hasStrips ? "strips" : "faces", std::vector<std::int32_t>()),
                           .facesAreStrips = hasStrips,
                           .rows = json.value("rows", 0),
                           .columns = json.value("columns", 0),
                           .normals = json.value("normals", Floats()),
                           .parameters = json.value("parameters", Floats())};
    // The width is the number of parameters for each point: 12 coordinates are 4 points, so 8
    // parameters give a width of 2. Without points the division is skipped and the width keeps its
    // default.
    if (const std::size_t pointCount = json.at("points").size() / 3)
        surface.parameterWidth = static_cast<int>(surface.parameters.size() / pointCount);
    MergeTexts(json, "options", surface.options);
    return surface;
}

// A scene is printed without its pixels, so the image is black.
ImageDetails ImageOf(const Json& json)
{
    constexpr std::size_t kMostBytesInAPixel = 4;
    ImageDetails image{json.value("name", ""), json.value("format", "rgb"), json.at("width"),
                       json.at("height")};
    // Both sizes are tested first, since a negative one would turn into a huge unsigned count. A
    // 10 by 5 image gets 4 * 10 * 5 = 200 bytes, whatever its format.
    if (image.width > 0 && image.height > 0)
        image.pixels.resize(kMostBytesInAPixel * image.width * image.height);
    return image;
}

GeometryDetails DetailsOf(GeometryType type, const Json& json)
{
    switch (type) {
    case GeometryType::Shell:
    case GeometryType::Mesh:
        return SurfaceOf(json);
    case GeometryType::EllipticalArc:
        return EllipseDetails{json.at("start"), json.at("end")};
    case GeometryType::Text:
        return TextDetails{json.at("text"), json.value("angle", 0.0)};
    case GeometryType::Image:
        return ImageOf(json);
    default:
        return {};
    }
}

/// All of a segment but its children.
void MergeContents(SceneTree& tree, Segment& model, const Json& json, Segment& segment)
{
    MergeTexts(json, "options", segment.options);
    MergeTexts(json, "textures", segment.textures);
    for (const auto& [name, texts] :
         json.value("attributes", std::map<std::string, std::vector<std::string>>())) {
        for (const std::string& text : texts)
            tree.SetAttribute(segment, Named<Attribute>(kAttributeNames, name), text);
    }
    if (json.contains("matrix"))
        segment.matrix = json.at("matrix").get<SceneMatrix>();
    if (json.contains("texture_matrix"))
        segment.textureMatrix = json.at("texture_matrix").get<SceneMatrix>();
    // The present region serves as the default, so a missing key changes nothing.
    segment.clipRegion = json.value("clip_region", segment.clipRegion);

    // Include paths start at the model, not at the segment that includes.
    for (const Json& path : ListAt(json, "includes"))
        tree.Include(segment, tree.MakePath(model, path.get<std::string>()));
    for (const Json& geometry : ListAt(json, "geometry")) {
        const auto type = Named<GeometryType>(kGeometryTypeNames, geometry.at("type"));
        tree.Insert(segment, {type, geometry.at("points").get<Floats>(), DetailsOf(type, geometry)});
    }
}

} // namespace

void RemoveSegment(SceneTree& tree, Segment& model, const std::string& path)
{
    // The path may also lead to the model itself or out of it, and both are refused like a path
    // that leads nowhere.
    const Segment* segment = tree.FindPath(model, path);
    if (!segment || segment == &model || !IsWithin(*segment, model))
        throw std::runtime_error("the model has no segment " + path);
    tree.Delete(segment->key);
}

void MergeSegments(SceneTree& tree, Segment& model, const Json& segments)
{
    // A stack of pending lists replaces recursion, so a deep tree cannot exhaust the call stack.
    // It holds pointers into the caller's JSON, which must stay unchanged until the loop ends.
    for (std::vector pending{std::pair(&model, &ListIn(segments))}; !pending.empty();) {
        const auto [owner, list] = pending.back();
        pending.pop_back();
        for (const Json& json : *list) {
            const std::string name = json.value("name", "");
            // Without a name there is no path by which to find an existing segment, so a child is
            // made directly under the owner.
            Segment& segment = name.empty() ? tree.MakeChild(*owner, name) : tree.MakePath(*owner, name);
            MergeContents(tree, model, json, segment);
            pending.emplace_back(&segment, &ListAt(json, "children"));
        }
    }
}
