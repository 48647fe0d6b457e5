#include "drawing2d/text/text_runs.h"

#include "addin/core/graphics.h"
#include "addin/core/record_numbers.h"
#include "addin/core/transforms.h"
#include "drawing2d/style/text_attributes.h"
#include "drawing2d/text/text_state.h"
#include "platform/foundation/format.h"
#include "platform/utilities/scene_utilities.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Both run on from document to document.
std::uint32_t g_text3DCount = 0;
std::uint32_t g_symbolCount = 0;

SegmentScope OpenStyleSegment(SceneKey key)
{
    return key == kNoKey ? SegmentScope(g_textState.BuildStyleKey()) : SegmentScope(key);
}

void SetHyperlinkOption()
{
    if (g_textState.hyperlink)
        SegSetOption("URLLink", g_textState.hyperlink->url);
}

// The glyphs are turned by the angle and then by the plane's matrix, while the text stays at its point.
void SegInsertText3D(const mgPoint_c& point, const EString& text, double angle, const SceneMatrix& plane)
{
    const SegmentScope segment(LoadEString("text3D%d", g_text3DCount++));
    const SceneMatrix turn = Graphics().ComputeOffaxisRotation(0, 0, 1, angle * kDegreesPerRadian);
    const SceneMatrix matrix = Graphics().ComputeMatrixProduct(turn, plane);
    Graphics().SetModellingMatrix(matrix);

    HPoint position = ToScenePoint(point);
    Graphics().ComputeTransformedPoints({&position, 1}, Graphics().ComputeMatrixInverse(matrix));
    Graphics().InsertTextString(position, text);
}

void OrientSymbolIn3D(double angle, bool flip, const mgXform_c* xform)
{
    mgXform_c orientation = flip ? mg_RotateXform(std::numbers::pi, mgUnitVector_c::xAxis()) : mgXform_c();
    // Both angles give the direction of the baseline, so their sum would turn the symbol away from its text.
    orientation *= mg_RotateXform(angle != 0 ? angle : g_textState.FontAngle(), mgUnitVector_c::zAxis());
    orientation *= xform ? *xform : g_textState.transform.inverse();
    // The symbol is scaled and moved to its pen after this, which would scale a translation as well. Text
    // stands at its pen whatever its plane's origin, and so does the symbol.
    orientation.translation = {};
    Graphics().SetRenderingOptions("no attribute lock");
    Graphics().SetModellingMatrix(XformToMatrix(orientation));
}

void OrientSymbolIn2D(bool flip)
{
    if (flip)
        Graphics().RotateObject(180, 0, 0);
    if (g_textState.font)
        Graphics().RotateObject(0, 0, g_textState.font->angle * kDegreesPerRadian);
}

// 2D text takes no notice of its segment's matrix.
void TurnTextWithFont()
{
    constexpr double kSmallestAngle = 0.001;
    const double angle = g_textState.FontAngle();
    if (std::abs(angle) > kSmallestAngle) {
        Graphics().SetTextPath(std::cos(angle), std::sin(angle), 0);
        Graphics().SetTextFont("rotation = follow path");
    }
}

} // namespace

TextSegmentScope::TextSegmentScope(const TextAttributes& font, SceneKey key)
    : m_style(OpenStyleSegment(key)), m_font(font.Key())
{
    TextState::ApplyFont(font);
    if (g_textState.hyperlink)
        m_hyperlink.emplace(LoadEString("hyperlink%d", RecordNumber(g_textState.hyperlink)));
}

void DropStrayDepth(mgPoint_c& point)
{
    constexpr double kGreatestDepth = 1000;
    if (point.z > kGreatestDepth)
        point.z = 0;
}

void DrawTextString(const mgPoint_c& pen, const EString& text, double width, double angle,
                    const mgXform_c* xform)
{
    if (g_textState.is3DText && xform)
        SegInsertText3D(pen, text, angle, XformToMatrix(*xform));
    else if (g_textState.is3DText && angle == 0)
        SegInsertText3D(pen, text, 0, Graphics().ComputeMatrixInverse(XformToMatrix(g_textState.transform)));
    else
        HoopsUtils::InsertText(pen.x, pen.y, pen.z, text, width > 0 ? width : g_textState.WidthOf(text),
                               angle, nullptr);
    SetHyperlinkOption();
}

void DrawSymbol(const mgPoint_c& pen, double height, const SymbolDefinition& symbol, double angle, bool flip,
                const mgXform_c* xform)
{
    const bool is3D = g_textState.is3DText;
    const SegmentScope segment(LoadEString("symbol%d", ++g_symbolCount));
    if (is3D)
        OrientSymbolIn3D(angle, flip, xform);
    else
        OrientSymbolIn2D(flip);
    SegScaleUniform(height);
    Graphics().TranslateObject(pen.x, pen.y, pen.z);

    for (const auto& element : symbol.elements) {
        // The library outlives the document, so its elements may hold the scale of an earlier one.
        element->SetTextScale(is3D ? height : 1);
        if (!is3D && element->IsText())
            TurnTextWithFont();
        element->Draw();
    }
    SetHyperlinkOption();
}
