/*
 * Hands out the keys of the segments that hold one layer's lines and text, making each on the
 * first request for its style. A request is first looked up among the styles seen so far, and only
 * a new one opens a segment below the model, sets its attributes and records its key. Line styles
 * must match exactly, while text measures may differ slightly. Segments are numbered by how many
 * are recorded, so records must never be removed.
 */
#include "drawing2d/items/annotation_layer.h"

#include "addin/core/colors.h"
#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/text.h"
#include "drawing2d/style/layer_segments.h"
#include "platform/foundation/format.h"
#include "platform/graphics/kit_routines.h"

#include <cmath>

namespace {

// A flipped group lies below two pivot segments: the viewer turns "r", and "t" moves the pivot to the origin.
EString PrefixDimAnnotPath(const AnnotationIds& ids, const EString& path)
{
    // Outside an annotation the path stays as it is, directly below the model. Layer 0 of
    // dimension 2, flip 1, gives "dim_annot/dim2/flip1/r/t/Layer0/Sub0".
    if (!ids.NameAnAnnotation())
        return path;
    return BuildDimAnnotPath(ids) + (ids.flipId != 0 ? "/r/t/" : "/") + path;
}

void SetColorOf(const EString& geometry, std::uint32_t color)
{
    const auto [red, green, blue] = ToFractions(color);
    const EString channels = ConcatNumber("r=", red) + ConcatNumber(" g=", green) + ConcatNumber(" b=", blue);
    Graphics().SetColor((geometry + "=(" + channels + ")").GetAsUTF8());
}

void SetFontName(CString name)
{
    // A grave accent in the name would end its quotation.
    std::erase(name, L'`');
    // An empty name, or one of accents alone, sets no font.
    if (!name.empty())
        Graphics().SetTextFont(LoadEString("name = `%s`", name).GetAsUTF8());
}

bool HaveEqualMeasures(const AnnotationTextStyle& a, const AnnotationTextStyle& b)
{
    // Sizes 0.0035 and 0.003505 count as equal, 0.0035 and 0.0036 do not.
    constexpr double kTolerance = 1e-5;
    return std::abs(a.size - b.size) < kTolerance && std::abs(a.lineSpacing - b.lineSpacing) < kTolerance &&
           std::abs(a.widthFactor - b.widthFactor) < kTolerance;
}

} // namespace

EString BuildDimAnnotPath(const AnnotationIds& ids)
{
    // A dimension id wins over an annotation id. With neither, the path would end in "annot0",
    // hence the precondition.
    const EString path = ids.dimId != 0 ? LoadEString("dim_annot/dim%d", ids.dimId)
                                        : LoadEString("dim_annot/annot%d", ids.annotId);
    return ids.flipId != 0 ? path + LoadEString("/flip%d", ids.flipId) : path;
}

AnnotationLayer::AnnotationLayer(SceneKey model, int layer, const AnnotationIds& ids)
    : m_model(model), m_layer(layer), m_ids(ids)
{}

EString AnnotationLayer::PathOfChild(const char* kind, std::size_t number) const
{
    return PrefixDimAnnotPath(m_ids, LoadEString("Layer%d/%s%d", m_layer, kind, number));
}

SceneKey AnnotationLayer::GetSubSegment(const AnnotationLineStyle& style)
{
    if (const auto found = m_subSegments.find(style); found != m_subSegments.end())
        return found->second;

    const SegmentScope model(m_model);
    // The count is read before the new style is recorded, so the first segment is Sub0 and the
    // next Sub1.
    const SegmentScope segment(PathOfChild("Sub", m_subSegments.size()));
    if (!m_ids.NameAnAnnotation())
        HideWithWhatIsBelow();
    SetColorOf("geometry", style.colour);
    SetColorOf("polygons", style.colour);
    Graphics().SetLineWeight(style.width);
    m_subSegments.emplace(style, segment.Key());
    return segment.Key();
}

SceneKey AnnotationLayer::GetTextStyleSegment(const AnnotationTextStyle& style, std::uint32_t color)
{
    TextFamily family{style.fontName, color, style.flags};
    // Several entries can share font, colour and flags, and differ only in their measures.
    for (auto [known, end] = m_textStyles.equal_range(family); known != end; ++known) {
        if (HaveEqualMeasures(known->second.style, style))
            return known->second.key;
    }

    const SegmentScope model(m_model);
    const SegmentScope segment(PathOfChild("Text", m_textStyles.size()));
    SetFontName(style.fontName);
    HC_Set_Text_Size(style.size);
    SetColorOf("geometry", color);
    SetColorOf("text", color);
    // The family is moved from, so this is its last use. Later requests are compared with the
    // measures stored here, so matches cannot drift step by step.
    m_textStyles.emplace(std::move(family), TextSegment{style, segment.Key()});
    return segment.Key();
}
