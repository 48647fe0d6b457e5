// The kit's attributes and transforms, and its calculations.
#include "standin/graphics/graphics_kit.h"

#include "platform/foundation/format.h"
#include "standin/graphics/matrices.h"
#include "standin/graphics/shell_optimizer.h"

#include <numbers>

namespace standin {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string AsText(double number) { return EString(number).GetAsUTF8(); }

// Puts the next matrix second in the product, where ComputeBounds puts the owner's matrix, so
// later calls act after earlier ones. Without a matrix, the next one is taken as it is, which
// saves a product with the identity.
void Append(std::optional<SceneMatrix>& matrix, const SceneMatrix& next)
{
    matrix = matrix ? Product(*matrix, next) : next;
}

// Turns about x, then y, then z. Rotations do not commute, so another order would give another
// result.
SceneMatrix RotationAboutAxes(double x, double y, double z)
{
    return Product(
        Product(Rotation(1, 0, 0, x * kRadiansPerDegree), Rotation(0, 1, 0, y * kRadiansPerDegree)),
        Rotation(0, 0, 1, z * kRadiansPerDegree));
}

// The nearest camera counts, from the segment itself upwards through its owners. With none up to
// the root, the result is a default camera.
Camera CameraOf(const Segment& segment)
{
    for (const Segment* level = &segment; level; level = level->owner) {
        if (level->camera)
            return *level->camera;
    }
    return {};
}

// A coordinate system, as where the window's centre lies in it and how far the top right corner is from that.
struct WindowFrame {
    double centerX;
    double centerY;
    // Half the width and height of the window. A negative reach means that the axis runs the other
    // way, down the window.
    double reachX;
    double reachY;
};

WindowFrame WindowIn(std::string_view system, const Camera& camera)
{
    if (system == "world")
        return {camera.target.x, camera.target.y, camera.fieldWidth / 2.0, camera.fieldHeight / 2.0};
    // The window runs from -1 to 1 on both axes, whatever its size.
    if (system == "local window")
        return {0, 0, 1, 1};
    // Pixel rows count downwards, hence the negative reach. In a window of 800 by 600 the centre
    // is 400, 300 and the top right corner is 800, 300 - 300 = 0.
    if (system == "local pixels")
        return {camera.pixelsWide / 2.0, camera.pixelsHigh / 2.0, camera.pixelsWide / 2.0,
                camera.pixelsHigh / -2.0};
    throw GraphicsError("an unknown coordinate system");
}

} // namespace

// Like the other attribute setters here, this writes to the open segment and throws if there is
// none.
void GraphicsKit::SetColor(Text color) { m_tree.SetAttribute(Open(), Attribute::Color, color); }
void GraphicsKit::UnsetColor() { m_tree.UnsetAttribute(Open(), Attribute::Color); }
void GraphicsKit::SetVisibility(Text visibility)
{
    m_tree.SetAttribute(Open(), Attribute::Visibility, visibility);
}
void GraphicsKit::UnsetVisibility() { m_tree.UnsetAttribute(Open(), Attribute::Visibility); }
void GraphicsKit::SetRenderingOptions(Text options)
{
    m_tree.SetAttribute(Open(), Attribute::RenderingOptions, options);
}
void GraphicsKit::SetHeuristics(Text heuristics)
{
    m_tree.SetAttribute(Open(), Attribute::Heuristics, heuristics);
}
void GraphicsKit::SetHandedness(Text handedness)
{
    m_tree.SetAttribute(Open(), Attribute::Handedness, handedness);
}
void GraphicsKit::DefineLineStyle(Text name, Text definition)
{
    // Line styles belong to the whole tree, so no segment need be open. Defining a name again
    // replaces its style.
    m_tree.lineStyles[std::string(name)] = definition;
}
void GraphicsKit::SetLinePattern(Text pattern)
{
    m_tree.SetAttribute(Open(), Attribute::LinePattern, pattern);
}
void GraphicsKit::SetLineWeight(double weight)
{
    // Attributes are handed to the tree as text, so numbers are converted first.
    m_tree.SetAttribute(Open(), Attribute::LineWeight, AsText(weight));
}
void GraphicsKit::SetEdgePattern(Text pattern)
{
    m_tree.SetAttribute(Open(), Attribute::EdgePattern, pattern);
}
void GraphicsKit::SetEdgeWeight(double weight)
{
    m_tree.SetAttribute(Open(), Attribute::EdgeWeight, AsText(weight));
}
void GraphicsKit::SetMarkerSymbol(Text symbol)
{
    m_tree.SetAttribute(Open(), Attribute::MarkerSymbol, symbol);
}
void GraphicsKit::SetMarkerSize(double size)
{
    m_tree.SetAttribute(Open(), Attribute::MarkerSize, AsText(size));
}
void GraphicsKit::SetTextAlignment(Text alignment)
{
    m_tree.SetAttribute(Open(), Attribute::TextAlignment, alignment);
}
void GraphicsKit::SetTextFont(Text font) { m_tree.SetAttribute(Open(), Attribute::TextFont, font); }

void GraphicsKit::SetColorByValue(Text geometry, Text colorSpace, double a, double b, double c)
{
    if (!EqualsNoCase(colorSpace, "RGB"))
        throw GraphicsError("an unknown colour space");
    // Builds the text form and takes the same way as SetColor: "faces" with 1, 0.5 and 0 becomes
    // "faces=(r=1 g=0.5 b=0)".
    SetColor(LoadEString("%s=(r=%g g=%g b=%g)", geometry, a, b, c).GetAsUTF8());
}

void GraphicsKit::UnsetOneRenderingOption(Text name)
{
    m_tree.UnsetSetting(Open(), Attribute::RenderingOptions, name);
}

void GraphicsKit::SetTextPath(double x, double y, double z)
{
    m_tree.SetAttribute(Open(), Attribute::TextPath, LoadEString("%g %g %g", x, y, z).GetAsUTF8());
}

void GraphicsKit::SetPolygonalClipRegion(Floats points, Text options)
{
    // The points are stored without their system, so any other must be refused here.
    if (options != "world")
        throw GraphicsError("a clip region that is not in world coordinates");
    Open().clipRegion.assign(points.begin(), points.end());
}

// Each call sets one option, whose value is all that follows the first "=".
void GraphicsKit::SetUnicodeOptions(const EString& options)
{
    const int equals = options.Find("=");
    // Splitting at the first sign lets a value hold more of them: "a=b=c" sets a to "b=c".
    Open().options[options.Left(equals).GetAsUTF8()] = options.Mid(equals + 1).GetAsUTF8();
}

// Replaces whatever matrix the segment had, while the calls below add to it.
void GraphicsKit::SetModellingMatrix(const SceneMatrix& matrix) { Open().matrix = matrix; }
void GraphicsKit::AppendModellingMatrix(const SceneMatrix& matrix) { Append(Open().matrix, matrix); }
void GraphicsKit::TranslateObject(double x, double y, double z)
{
    Append(Open().matrix, Translation(x, y, z));
}
void GraphicsKit::RotateObject(double x, double y, double z)
{
    Append(Open().matrix, RotationAboutAxes(x, y, z));
}
void GraphicsKit::ScaleObject(double x, double y, double z) { Append(Open().matrix, Scaling(x, y, z)); }
void GraphicsKit::ScaleTexture(double x, double y, double z)
{
    // The texture has a matrix of its own, so this leaves the modelling matrix alone.
    Append(Open().textureMatrix, Scaling(x, y, z));
}

void GraphicsKit::RotateTexture(double x, double y, double z)
{
    Append(Open().textureMatrix, RotationAboutAxes(x, y, z));
}

HPoint GraphicsKit::ComputeCoordinates(Text segment, Text fromSystem, HPoint point, Text toSystem)
{
    const Camera camera = CameraOf(GetPath(segment));
    const WindowFrame from = WindowIn(fromSystem, camera);
    const WindowFrame to = WindowIn(toSystem, camera);
    // Expresses the point as a share of the reach from the centre, then applies that share in the
    // other system. With 800 pixels across a field 40 wide around x = 10, pixel 600 is (600 - 400)
    // / 400 = 0.5, which gives 10 + 0.5 * 20 = 20.
    return {static_cast<float>(to.centerX + (point.x - from.centerX) / from.reachX * to.reachX),
            static_cast<float>(to.centerY + (point.y - from.centerY) / from.reachY * to.reachY), point.z};
}

SceneMatrix GraphicsKit::ComputeMatrixInverse(const SceneMatrix& matrix) { return Inverse(matrix); }

SceneMatrix GraphicsKit::ComputeMatrixProduct(const SceneMatrix& first, const SceneMatrix& second)
{
    return Product(first, second);
}

SceneMatrix GraphicsKit::ComputeOffaxisRotation(double x, double y, double z, double degrees)
{
    // Callers give degrees, while the matrix functions take radians.
    return Rotation(x, y, z, degrees * kRadiansPerDegree);
}

void GraphicsKit::ComputeTransformedPoints(std::span<HPoint> points, const SceneMatrix& matrix)
{
    for (HPoint& point : points)
        point = Transformed(point, matrix);
}

OptimizedShell GraphicsKit::ComputeOptimizedShell(Floats points, Floats normals, Indexes faces, Text options)
{
    // Reads the number after the "=". Without one, find gives npos, adding 1 wraps to 0, and the
    // whole text is read as the number.
    const double degrees = EString(options.substr(options.find('=') + 1)).GetAsFloat();
    return OptimizeShell(points, normals, faces, degrees * kRadiansPerDegree);
}

std::string GraphicsKit::ParseString(Text text, Text delimiter, int index)
{
    // Cuts one field off the front in each round. "a, b, c" split at "," gives "b" for index 1,
    // "c" for -1 and nothing for 3.
    for (int field = 0;; ++field) {
        const std::size_t end = text.find(delimiter);
        // In the last field the end is npos, and substr then takes all that is left.
        if (field == index || (end == Text::npos && index == -1))
            return std::string(Trimmed(text.substr(0, end)));
        if (end == Text::npos)
            return {};
        text.remove_prefix(end + delimiter.size());
    }
}

} // namespace standin
