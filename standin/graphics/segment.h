// What a scene is made of: segments, with their attributes and their geometry.
#pragma once

#include "platform/graphics/types.h"
#include "standin/graphics/name_index.h"
#include "standin/graphics/names.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <variant>
#include <vector>

namespace standin {

/// A misuse of the graphics kit. The kit is strict so that a fault in its caller cannot hide.
class GraphicsError : public std::logic_error {
public:
    using logic_error::logic_error;
};

enum class GeometryType {
    Shell,
    Mesh,
    Line,
    Polyline,
    Polygon,
    Marker,
    Circle,
    CircularArc,
    CircularChord,
    CircularWedge,
    EllipticalArc,
    Text,
    Image,
};

constexpr std::string_view kGeometryTypeNames[] = {
    "shell",        "mesh",           "line",           "polyline",       "polygon", "marker", "circle",
    "circular_arc", "circular_chord", "circular_wedge", "elliptical_arc", "text",    "image",
};

/// A shell or a mesh.
struct SurfaceDetails {
    std::vector<std::int32_t> faces;
    bool facesAreStrips = false;
    int rows = 0;
    int columns = 0;
    int parameterWidth = 0;
    std::vector<float> normals;
    std::vector<float> parameters;
    Options options;
};

struct EllipseDetails {
    double start = 0;
    double end = 0;
};

struct TextDetails {
    std::string text;
    double angle = 0;
};

struct ImageDetails {
    std::string name;
    std::string format;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

using GeometryDetails =
    std::variant<std::monostate, SurfaceDetails, EllipseDetails, TextDetails, ImageDetails>;

struct Geometry {
    GeometryType type{};
    std::vector<float> points;
    GeometryDetails details;
};

Geometry MakeGeometry(GeometryType type, std::initializer_list<HPoint> points, GeometryDetails details = {});
/// The image takes its name from the options of the format.
Geometry MakeImage(HPoint position, std::string_view format, int width, int height,
                   std::span<const std::uint8_t> pixels);

/// The attributes, each kept as the texts that were given and as the settings that they made.
enum class Attribute {
    Color,
    Visibility,
    RenderingOptions,
    Heuristics,
    Handedness,
    LinePattern,
    LineWeight,
    EdgePattern,
    EdgeWeight,
    MarkerSymbol,
    MarkerSize,
    TextAlignment,
    TextFont,
    TextPath,
    TextSize,
};

constexpr std::string_view kAttributeNames[] = {
    "color",        "visibility",     "rendering_options", "heuristics",  "handedness",
    "line_pattern", "line_weight",    "edge_pattern",      "edge_weight", "marker_symbol",
    "marker_size",  "text_alignment", "text_font",         "text_path",   "text_size",
};

/// Looks down the z axis.
struct Camera {
    HPoint target;
    float fieldWidth = 2;
    float fieldHeight = 2;
    int pixelsWide = 2;
    int pixelsHigh = 2;
};

/// One setting that a segment makes itself. SceneTree::SetAttribute makes them.
struct Setting {
    Attribute attribute{};
    std::string name;
    std::string value;
    SceneKey since = kNoKey; ///< The newest key when it was made: geometry with a later key came under it.
};

struct Segment {
    /// Keeps the distinct texts, the one set last at the end. One that returns after hundreds is kept twice.
    void RecordText(Attribute attribute, std::string_view text);
    const Setting* FindSetting(Attribute attribute, std::string_view settingName) const;

    // The place in the tree, which only SceneTree changes. Keys grow, so key order is creation order.
    SceneKey key = kNoKey;
    std::string name; ///< As first spelled; empty for a segment without a name.
    Segment* owner = nullptr;
    std::map<SceneKey, Segment*> children;
    NameIndex childrenByName;
    std::map<SceneKey, Geometry> geometry;

    std::vector<SceneKey> includes;   ///< May name segments that have since been deleted.
    std::vector<SceneKey> includedAt; ///< For each include, the newest key when it was made.
    bool includesBelow = false;       ///< Whether it or a segment below it has included one.
    Options options;
    std::map<Attribute, std::vector<std::string>> attributes; ///< The texts, for people and for streams.
    std::vector<Setting> settings;                            ///< What the texts amount to.
    /// The newest geometry in the segment or below it, or the moment a segment came in by a move if later.
    SceneKey newestGeometry = kNoKey;
    SceneKey arrived = kNoKey; ///< When it was last moved.
    std::optional<SceneMatrix> matrix;
    std::optional<SceneMatrix> textureMatrix;
    std::optional<Camera> camera;
    std::vector<float> clipRegion;
    Options textures; ///< Their definitions, by name.
    std::map<int, std::vector<std::uint8_t>> userData;
};

} // namespace standin
