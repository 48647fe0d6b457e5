// The graphics kit's scene routines, as the viewer hands them to each of its threads.
//
// The operations act on the open segment: opening pushes, CloseSegment pops. Segment and user-option names
// ignore case. Point lists are flat, three floats a point. 8-bit text is UTF-8.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <span>
#include <vector>

struct OptimizedShell {
    std::vector<float> points;
    std::vector<std::int32_t> faces;
    std::vector<std::int32_t> vertexMap; ///< For each original vertex, the vertex that it became.
};

struct ImageSize {
    HPoint position;
    std::string format;
    int width = 0;
    int height = 0;
};

struct ShellSize {
    int pointCount = 0;
    int faceListLength = 0;
};

class GraphicsContext {
public:
    using Floats = std::span<const float>;
    using Indexes = std::span<const std::int32_t>;
    using Text = std::string_view;

    // Segments. A path is absolute or relative to the open segment, and may hold "." and "..".

    /// Creates what is missing of the path. The empty path makes a new segment without a name.
    virtual SceneKey OpenSegment(const char* path) = 0;
    virtual SceneKey OpenSegment(const EString& path) = 0;
    virtual void OpenSegmentByKey(SceneKey key) = 0;
    virtual void CloseSegment() = 0;
    virtual void IncludeSegment(Text path) = 0;
    virtual void DeleteSegment(Text path) = 0;
    virtual void DeleteByKey(SceneKey key) = 0;
    /// Where the new owner has a child of the same name, it keeps both, and the name finds one of them.
    virtual void MoveByKey(SceneKey key, Text owner) = 0;

    // Searches. They nest, and each Find gives the next hit of the innermost search of its kind.

    /// "*" in a component of the pattern stands for any run of characters.
    virtual void BeginSegmentSearch(Text pattern) = 0;
    virtual int ShowSegmentCount() = 0;
    virtual bool FindSegment(std::string& path) = 0;
    virtual void EndSegmentSearch() = 0;
    /// The type is "segment", "subsegment" or a kind of geometry, in the singular or the plural.
    virtual void BeginContentsSearch(Text segment, Text type) = 0;
    virtual bool FindContents(std::string& type, SceneKey& key) = 0;
    virtual void EndContentsSearch() = 0;
    virtual void BeginOpenSegmentSearch() = 0;
    virtual int ShowOpenSegmentCount() = 0;
    virtual void EndOpenSegmentSearch() = 0;
    virtual void BeginTextureSearch() = 0;
    virtual bool FindTexture(std::string& name) = 0;
    virtual void EndTextureSearch() = 0;

    // Queries.

    virtual std::string ShowSegment(SceneKey key) = 0;
    virtual std::string ShowPathnameExpansion(Text segment) = 0;
    virtual SceneKey ShowOwnerByKey(SceneKey key, std::string& path) = 0;
    /// How many the open segment has of "modelling matrix", or of a type of BeginContentsSearch.
    virtual int ShowExistence(Text what) = 0;
    virtual std::string ShowOneUserOption(Text name) = 0;
    virtual ImageSize ShowImageSize(SceneKey image) = 0;
    virtual ShellSize ShowShellSize(SceneKey shell) = 0;

    // Geometry.

    /// Each face is its corner count and its corners. A negative count is a hole in the face before.
    virtual SceneKey InsertShell(Floats points, Indexes faces) = 0;
    /// Each strip is its length and its vertices. A negative length is a fan.
    virtual SceneKey InsertShellByTristrips(Floats points, Indexes strips) = 0;
    virtual SceneKey InsertMesh(int rows, int columns, Floats points) = 0;
    virtual void SetVertexNormals(SceneKey key, int firstVertex, Floats normals) = 0;
    virtual void SetVertexParameters(SceneKey key, int firstVertex, int width, Floats parameters) = 0;
    /// Until the edit ends, SetUserOptions acts on this shell or mesh.
    virtual void BeginGeometryEdit(SceneKey key) = 0;
    virtual void EndGeometryEdit() = 0;
    virtual void InsertLine(HPoint from, HPoint to) = 0;
    virtual void InsertPolyline(Floats points) = 0;
    virtual void InsertPolygon(Floats points) = 0;
    virtual void InsertMarker(HPoint position) = 0;
    virtual void InsertInk(double x, double y, double z) = 0;
    virtual void RestartInk() = 0;
    virtual void InsertCircularArc(HPoint start, HPoint middle, HPoint end) = 0;
    virtual void InsertCircularChord(HPoint start, HPoint middle, HPoint end) = 0;
    virtual void InsertCircularWedge(HPoint start, HPoint middle, HPoint end) = 0;
    /// Start and end are fractions of a turn.
    virtual void InsertEllipticalArc(HPoint center, HPoint major, HPoint minor, double start, double end) = 0;
    virtual void InsertTextString(HPoint position, const EString& text) = 0;
    /// The format begins with "rgb" or "rgba" and may go on with options, among them the image's name.
    virtual SceneKey InsertImage(HPoint position, Text format, int width, int height,
                                 std::span<const std::uint8_t> pixels) = 0;

    // Attributes.

    virtual void SetColor(Text color) = 0;
    virtual void SetColorByValue(Text geometry, Text colorSpace, double a, double b, double c) = 0;
    virtual void UnsetColor() = 0;
    virtual void SetVisibility(Text visibility) = 0;
    virtual void UnsetVisibility() = 0;
    virtual void SetRenderingOptions(Text options) = 0;
    virtual void UnsetOneRenderingOption(Text name) = 0;
    virtual void SetHeuristics(Text heuristics) = 0;
    virtual void SetHandedness(Text handedness) = 0;
    virtual void DefineLineStyle(Text name, Text definition) = 0;
    virtual void SetLinePattern(Text pattern) = 0;
    virtual void SetLineWeight(double weight) = 0;
    virtual void SetEdgePattern(Text pattern) = 0;
    virtual void SetEdgeWeight(double weight) = 0;
    virtual void SetMarkerSymbol(Text symbol) = 0;
    virtual void SetMarkerSize(double size) = 0;
    virtual void SetTextAlignment(Text alignment) = 0;
    virtual void SetTextFont(Text font) = 0;
    virtual void SetTextPath(double x, double y, double z) = 0;
    virtual void SetPolygonalClipRegion(Floats points, Text options) = 0;
    /// "name = value, name = value". A value that holds commas stands between backquotes.
    virtual void SetUserOptions(Text options) = 0;
    virtual void SetUnicodeOptions(const EString& options) = 0;

    // Transforms. All but the first take effect after what the segment has so far. Angles are degrees.

    virtual void SetModellingMatrix(const SceneMatrix& matrix) = 0;
    virtual void AppendModellingMatrix(const SceneMatrix& matrix) = 0;
    virtual void TranslateObject(double x, double y, double z) = 0;
    virtual void RotateObject(double x, double y, double z) = 0;
    virtual void ScaleObject(double x, double y, double z) = 0;
    virtual void RotateTexture(double x, double y, double z) = 0;
    virtual void ScaleTexture(double x, double y, double z) = 0;

    // Calculations, which change nothing.

    /// Converts between "world", "local window" (-1 to 1, y up) and "local pixels" (y down).
    virtual HPoint ComputeCoordinates(Text segment, Text fromSystem, HPoint point, Text toSystem) = 0;
    /// The identity for a matrix that has no inverse.
    virtual SceneMatrix ComputeMatrixInverse(const SceneMatrix& matrix) = 0;
    virtual SceneMatrix ComputeMatrixProduct(const SceneMatrix& first, const SceneMatrix& second) = 0;
    virtual SceneMatrix ComputeOffaxisRotation(double x, double y, double z, double degrees) = 0;
    virtual void ComputeTransformedPoints(std::span<HPoint> points, const SceneMatrix& matrix) = 0;
    /// Merges coincident vertices whose normals agree within "normal tolerance = N deg".
    virtual OptimizedShell ComputeOptimizedShell(Floats points, Floats normals, Indexes faces,
                                                 Text options) = 0;
    /// One field of the text, without the blanks around it. Index -1 is the last field.
    virtual std::string ParseString(Text text, Text delimiter, int index) = 0;

protected:
    ~GraphicsContext() = default;
};
