#include "drawing2d/items/annotation_context.h"

#include "addin/core/graphics.h"
#include "addin/core/transforms.h"
#include "drawing2d/items/annotation_options.h"
#include "drawing2d/items/current_model.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/style/layer_segments.h"
#include "drawing2d/style/pens.h"
#include "drawing2d/text/fonts.h"

#include <algorithm>

namespace {

constexpr int kSameColor = -1;

/// By the segment that the annotations are built below, for one import. The lists of a 2D model, and the
/// two of a view bucket, are walked into one segment, and outside every annotation they share its hidden
/// segments. A walk with records of its own would number those segments anew and colour them again.
std::map<SceneKey, AnnotationLayers> g_layersBySegment;

struct NamedLineMode {
    std::wstring_view name;
    LineMode mode;
};

constexpr NamedLineMode kNamedLineModes[] = {
    {L"HIDDEN", LineMode::Hidden}, {L"PHANTOM", LineMode::Phantom}, {L"CHAIN", LineMode::Chain},
    {L"CENTER", LineMode::Center}, {L"STITCH", LineMode::Stitch},   {L"CHAIN_THICK", LineMode::ChainThick},
};

LineMode LineModeOf(std::wstring_view lineStyleName)
{
    const auto* found = std::ranges::find(kNamedLineModes, lineStyleName, &NamedLineMode::name);
    return found == std::end(kNamedLineModes) ? LineMode::Continuous : found->mode;
}

// The pattern that pens call dashed is the one that line styles call hidden.
LineMode LineModeOf(const PenRecord& pen)
{
    const std::wstring_view name = LineStyleNameOf(pen);
    return name == L"DASHED" ? LineMode::Hidden : LineModeOf(name);
}

double WeightOf(const utLineWidth_c& width)
{
    return width.isCustomWidth() ? width.getWidthInScreenPixels() - 1.0 : width.getStandardWidth();
}

AnnotationTextStyle TextStyleOf(const FontRecord& font)
{
    const bool hasPixelHeight = font.height == kHeightInPixels && font.pixelSize > 0;
    return {font.faceName, hasPixelHeight ? font.pixelSize * kMetresPerPixel : font.height,
            IsSizedInPixels(font) ? 0 : font.lineSpacing, font.styleFlags, font.widthFactor};
}

// What is not printed goes into a child of the segment that it would otherwise be in, and inherits its style.
SceneKey UnprintedChildOf(SceneKey segment)
{
    const SegmentScope owner(segment);
    return SegmentScope("ignore_if_printing").Key();
}

// The two translations cancel out, so that a rotation between them turns the group about its pivot.
void BuildPivotSegments(const ViewNormalRecord& view)
{
    const auto [x, y, z] = view.pivot;
    Graphics().TranslateObject(x, y, z);
    const SegmentScope rotation("r");
    SetNormalOption(view.normal);
    if (view.hasUp)
        SetUpOption(view.up);
    const SegmentScope translation("t");
    Graphics().TranslateObject(-x, -y, -z);
}

} // namespace

AnnotationLayerContext::AnnotationLayerContext()
    : m_model(g_current2DModelKey != kNoKey ? g_current2DModelKey : SegmentScope(".").Key()),
      m_layers(g_layersBySegment[m_model])
{
    // Several lists may be drawn into one model. Each counts on from the one before, so that no two
    // dimensions share a segment and the options of one are not lost to the other.
    const SegmentScope model(m_model);
    m_dimCounter = static_cast<int>(FindSegments("dim_annot/dim*").size());
    m_annotCounter = static_cast<int>(FindSegments("dim_annot/annot*").size());
}

void ForgetAnnotationLayers() { g_layersBySegment.clear(); }

template <class Step>
void AnnotationLayerContext::SetDimAnnotOptions(Step setOptions) const
{
    if (g_current2DModelKey == kNoKey || !m_ids.NameAnAnnotation())
        return;
    const SegmentScope model(m_model);
    const SegmentScope annotation(BuildDimAnnotPath(m_ids));
    setOptions();
}

void AnnotationLayerContext::BeginAnnotation(const AnnotationBeginRecord& annotation)
{
    // All three ids start afresh, even when the annotation before has left out its end.
    if (annotation.kind == AnnotationKind::Dimension)
        Reselect({.dimId = ++m_dimCounter});
    else if (annotation.kind == AnnotationKind::Annotation)
        Reselect({.annotId = ++m_annotCounter});
    else
        return;
    m_flipCounter = 0;
    SetDimAnnotOptions([&] { SetAnnotationOptions(annotation); });
}

void AnnotationLayerContext::EndAnnotation(const AnnotationEndRecord* annotation)
{
    if (annotation)
        SetDimAnnotOptions([&] { SetNormalOption(annotation->normal); });
    Reselect({});
}

void AnnotationLayerContext::BeginFlip() { Reselect({m_ids.dimId, m_ids.annotId, ++m_flipCounter}); }

void AnnotationLayerContext::ApplyViewNormal(const ViewNormalRecord& view)
{
    if (m_ids.flipId == 0)
        return;
    SetDimAnnotOptions([&] { BuildPivotSegments(view); });
    Reselect({m_ids.dimId, m_ids.annotId});
}

void AnnotationLayerContext::ApplyPen(const PenRecord& pen)
{
    // Within an annotation, the colour index is the colour itself.
    const std::uint32_t color =
        pen.colorIndex == kSameColor ? m_lineStyle.colour : static_cast<std::uint32_t>(pen.colorIndex);
    const LineMode pattern =
        PenStyle{pen.style} == PenStyle::Unchanged ? m_lineStyle.pattern : LineModeOf(pen);
    SelectSubSegment(kDefaultLayer, {color, pen.lineFontType, pattern, WeightOf(pen.width)});
}

void AnnotationLayerContext::ApplyLineStyle(const uoDisplayUserPen_c& lineStyle)
{
    if (lineStyle.styleNumber == 0)
        return;
    SelectSubSegment(lineStyle.layer, {lineStyle.color, static_cast<int>(LineFontType::None),
                                       LineModeOf(lineStyle.lineStyleName), WeightOf(lineStyle.width)});
}

void AnnotationLayerContext::ApplyFont(FontRecord* font)
{
    m_fontRecord = font;
    if (font)
        SelectTextStyle(TextStyleOf(*font));
}

AnnotationLayer& AnnotationLayerContext::LayerOfCurrentIds(int layer)
{
    // Outside a dimension and an annotation a flip names no segment of its own: with a record of their own,
    // the geometry before and after it would number the same segments anew and set their colours again.
    const AnnotationIds ids = m_ids.NameAnAnnotation() ? m_ids : AnnotationIds{};
    return m_layers.try_emplace({layer, ids}, m_model, layer, ids).first->second;
}

SceneKey AnnotationLayerContext::FindSubSegment(int layer, const AnnotationLineStyle& style)
{
    return LayerOfCurrentIds(layer).GetSubSegment(style);
}

SceneKey AnnotationLayerContext::FindTextStyleSegment(const AnnotationTextStyle& style)
{
    return LayerOfCurrentIds(m_layer).GetTextStyleSegment(style, m_lineStyle.colour);
}

void AnnotationLayerContext::ApplyIgnoreIfPrinting()
{
    SelectSubSegment(m_layer, m_lineStyle);
    if (m_textStyleKey != kNoKey)
        m_textSegmentKey = ForPrinting(m_textStyleKey);
}

SceneKey AnnotationLayerContext::ForPrinting(SceneKey segment) const
{
    return active && g_drawingStyle.ignoreIfPrinting ? UnprintedChildOf(segment) : segment;
}

void AnnotationLayerContext::SelectSubSegment(int layer, const AnnotationLineStyle& style)
{
    // Before the annotation's first selection, an ignore-if-printing item opens a style segment, on top of
    // the one that is about to close.
    g_drawingStyle.CloseStyleSegment();
    m_currentSub.reset();

    m_layer = layer;
    m_lineStyle = style;
    m_currentSub.emplace(ForPrinting(FindSubSegment(layer, style)));
    // Only a selection without a dimension or an annotation selects a hidden segment.
    g_drawingStyle.belowHiddenSegment = !m_ids.NameAnAnnotation();
}

void AnnotationLayerContext::SelectTextStyle(const AnnotationTextStyle& style)
{
    m_textStyleKey = FindTextStyleSegment(style);
    m_textSegmentKey = ForPrinting(m_textStyleKey);
    m_textStyle = style;
}

void AnnotationLayerContext::Reselect(const AnnotationIds& ids)
{
    m_ids = ids;
    m_lineStyle.width = 0; // A width holds only for the group in which it was set.
    SelectSubSegment(m_layer, m_lineStyle);
    SelectTextStyle(m_textStyle);
}

void DrawAnnotationLine(const mgPoint_c& from, const mgPoint_c& to, bool infinite)
{
    std::optional<SegmentScope> unbounded;
    if (infinite) {
        unbounded.emplace("infinitegeom");
        Graphics().SetHeuristics("exclude bounding");
    }
    Graphics().InsertLine(ToScenePoint(from), ToScenePoint(to));
}
