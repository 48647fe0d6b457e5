/*
 * Turns the current pen and line style into an open segment that receives the geometry that
 * follows. SelectStyle stores the two pointers, BuildStyleKey hashes their values into a name, and
 * OpenStyleSegment closes the old segment, finds the branch of the right layer and opens the new
 * one there. Colour, weight and pattern are set only when a segment's key is new to
 * styledSegments. The pen is applied before the line style, so the line style wins where both set
 * something.
 */
#include "drawing2d/style/drawing_style.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "drawing2d/style/layer_segments.h"
#include "drawing2d/style/palette.h"
#include "drawing2d/style/pens.h"
#include "platform/foundation/format.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/utilities/system.h"

#include <utility>

DrawingStyleContext g_drawingStyle;

namespace {

constexpr int kDirectColorIndex = -2;
constexpr double kHeaviestWeight = 100;

// The direct colour comes first, then colorIndex, then secondColorIndex. Indices of -1 and 4 give
// palette entry 4; two of -1 give no colour, and ApplyPen then sets none.
std::optional<std::uint32_t> ColorOf(const PenRecord& pen)
{
    if (pen.colorIndex == kDirectColorIndex)
        return pen.directColor;
    const int index = pen.colorIndex >= 0 ? pen.colorIndex : pen.secondColorIndex;
    return index >= 0 ? std::optional(PaletteColor(index)) : std::nullopt;
}

double StandardWeight(const utLineWidth_c& width) { return width.getStandardWidth() + 1.0; }

void ApplyPen(const DrawingStyleContext& style, const PenRecord& pen)
{
    if (const std::optional<std::uint32_t> color = ColorOf(pen))
        SegSetColor(*color);

    // The pen's own style and width are only the fallback: a font found for its type of line
    // replaces both.
    uiLFConfig_c font{LineStyleNameOf(pen), pen.width};
    if (pen.lineFontType >= 0 && pen.lineFontType < std::ssize(LineFontTypeNames))
        font = style.FindLineFont(LineFontTypeNames[pen.lineFontType]).value_or(font);
    style.ApplyLinePattern(font.lineStyleName);
    SetLineAndEdgeWeight(StandardWeight(font.width));
}

void ApplyLineStyle(const DrawingStyleContext& style, const uoDisplayUserPen_c& lineStyle)
{
    const utLineWidth_c& width = lineStyle.width;
    SegSetColor(lineStyle.color);
    SetLineAndEdgeWeight(width.isCustomWidth() ? width.getWidthInScreenPixels() : StandardWeight(width));
    style.ApplyLinePattern(lineStyle.lineStyleName);
}

// Each layer of a 2D model repeats the branches of the default layer. This gives the path of the open
// segment's counterpart on a layer, and introduces the layer to the viewer when that is new.
EString PrepareLayerPath(const uiLayerMgr_c& layers, int layer)
{
    const EString model = "/2dmodel/";
    EString path = SegGetPath(0);
    const int modelAt = path.Find(model);
    if (modelAt < 0)
        return path;

    // For layer 3, /a/2dmodel/layer-1/b becomes /a/2dmodel/layer3/b. A path that ends at its layer
    // gives just the layer's segment.
    const int layerAt = modelAt + model.GetLength();
    const int branchAt = path.Find("/", layerAt);
    const EString layerSegment = path.Left(layerAt) + LayerSegmentName(layer);
    EString layerPath = branchAt < 0 ? layerSegment : layerSegment + path.Mid(branchAt);

    if (CString name; !HoopsUtils::SegmentExists(layerPath) && layers.getLayerName(layer, name)) {
        const SegmentScope segment(layerSegment);
        SetLayerOptions(name, layers.isLayerOn(layer));
    }
    return layerPath;
}

// What follows an annotation's end is hidden by the segment below which it is drawn. That segment's
// counterpart on another layer is made for a style segment, and must hide what it holds as well.
void HideNewCounterpart(const EString& layerPath)
{
    // This has to run before the style segment is opened: opening it creates the counterpart on
    // the way, which would then pass for an old one and not be hidden.
    if (HoopsUtils::SegmentExists(layerPath))
        return;
    const SegmentScope counterpart(layerPath);
    HideWithWhatIsBelow();
}

} // namespace

void DrawingStyleContext::SetLineFontManager(const uiLineFontMgr_c* manager)
{
    lineFontMgr = manager;
    lineFontDefaults.emplace();
}

std::optional<uiLFConfig_c> DrawingStyleContext::FindLineFont(std::wstring_view typeName) const
{
    uiLFConfig_c font;
    if (lineFontMgr && lineFontMgr->getLineFont(EString(typeName).GetAsUTF8(), font))
        return font;
    if (lineFontDefaults && lineFontDefaults->getLineFont(CString(typeName), font))
        return font;
    return std::nullopt;
}

void DrawingStyleContext::ApplyLinePattern(const CString& lineStyleName) const
{
    if (!lineStyleMgr)
        return;
    if (const CString pattern = lineStyleMgr->getHOOPSLineName(lineStyleName); !pattern.empty())
        SetLineAndEdgePattern(pattern);
}

EString DrawingStyleContext::BuildStyleKey() const
{
    // The text is made of values, not addresses, so equal styles from different records share a
    // segment. Whatever ApplyPen and ApplyLineStyle read from the records must be in it, or two
    // different styles would share a segment and both show the attributes of the first.
    EString text;
    if (pen) {
        text += LoadEString("c%dfc%dpc%dls%dw%dft%d", pen->colorIndex, pen->secondColorIndex,
                            pen->directColor, pen->style, pen->width.getStandardWidth(), pen->lineFontType);
    }
    if (lineStyle) {
        // A custom width is drawn in its own pixels, and the mark keeps it apart from a standard width.
        const utLineWidth_c& width = lineStyle->width;
        const EString widthPart = width.isCustomWidth() ? LoadEString("w%dpx", width.getWidthInScreenPixels())
                                                        : LoadEString("w%d", width.getStandardWidth());
        text += LoadEString(" c%d", lineStyle->color) + widthPart +
                LoadEString("sl%ds%s", lineStyle->styleNumber, lineStyle->lineStyleName);
    }
    return LoadEString("%u", Utils::HashKey(text));
}

void DrawingStyleContext::ApplyStyleAttributes() const
{
    if (pen)
        ApplyPen(*this, *pen);
    if (lineStyle)
        ApplyLineStyle(*this, *lineStyle);
}

void DrawingStyleContext::OpenStyleSegment()
{
    // PrepareLayerPath starts from the path of the open segment, so the previous style segment
    // must be closed by then, or the new one would end up below it.
    CloseStyleSegment();

    EString path = BuildStyleKey();
    if (layerMgr) {
        const EString layerPath = PrepareLayerPath(*layerMgr, lineStyle ? lineStyle->layer : kDefaultLayer);
        if (belowHiddenSegment)
            HideNewCounterpart(layerPath);
        path = layerPath + "/" + path;
    }

    openKey = SegOpen(path);
    Graphics().SetVisibility("faces=off, edges=on");
    if (styledSegments.insert(openKey).second)
        ApplyStyleAttributes();

    if (ignoreIfPrinting) {
        // The child segment inherits the style's attributes. Closing the parent first leaves a
        // single segment open, which is all that openKey can keep track of.
        CloseStyleSegment();
        openKey = SegOpen(path + "/ignore_if_printing");
    }
}

void DrawingStyleContext::SelectStyle(const PenRecord* newPen, const uoDisplayUserPen_c* newLineStyle)
{
    // Only the pointers are kept, so both records must live for as long as they are current.
    pen = newPen;
    lineStyle = newLineStyle;
    OpenStyleSegment();
}

void DrawingStyleContext::CloseStyleSegment()
{
    // The key is cleared along with the test, so a second call cannot close a segment that the
    // caller opened.
    if (std::exchange(openKey, kNoKey) != kNoKey)
        SegClose();
}

void DrawingStyleContext::Reset()
{
    CloseStyleSegment();
    lineFontMgr = nullptr;
    pen = nullptr;
    lineStyle = nullptr;
    belowHiddenSegment = false;
    styledSegments.clear();
}

void SetLineAndEdgeWeight(double weight)
{
    // A rejected weight leaves the one that the segment has or inherits. NaN fails the comparisons
    // and is rejected too.
    if (weight >= 0 && weight <= kHeaviestWeight) {
        Graphics().SetLineWeight(weight);
        Graphics().SetEdgeWeight(weight);
    }
}

void SetLineAndEdgePattern(const EString& pattern)
{
    const std::string name = pattern.GetAsUTF8();
    Graphics().SetLinePattern(name);
    Graphics().SetEdgePattern(name);
}
