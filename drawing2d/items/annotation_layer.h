// The segments of one layer of a dimension or an annotation: one for each style of line, and one for each
// style of text.
//
//     dim_annot/dim1/Layer-1/Sub0
//     dim_annot/annot1/flip1/r/t/Layer2/Text0
#pragma once

#include "platform/classlib/collections.h"
#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <compare>
#include <map>
#include <tuple>

/// Which dimension or annotation, and which flipped group within it. Ids count from 1, and 0 is none.
struct AnnotationIds {
    bool NameAnAnnotation() const { return dimId != 0 || annotId != 0; }
    friend auto operator<=>(const AnnotationIds&, const AnnotationIds&) = default;

    int dimId = 0;
    int annotId = 0;
    int flipId = 0;
};

/// Relative to the 2D model. The ids must name a dimension or an annotation.
EString BuildDimAnnotPath(const AnnotationIds& ids);

enum class LineMode { Continuous, Hidden, Phantom, Chain, Center, Stitch, ChainThick };

/// The style and the pattern tell segments apart, but set nothing: annotations are drawn in solid lines.
struct AnnotationLineStyle {
    friend auto operator<=>(const AnnotationLineStyle&, const AnnotationLineStyle&) = default;

    std::uint32_t colour = 0;
    int style = 0;
    LineMode pattern = LineMode::Continuous;
    double width = 0;
};

struct AnnotationTextStyle {
    CString fontName;
    double size = 0;
    double lineSpacing = 0;
    std::uint32_t flags = 0;
    double widthFactor = 0;
};

class AnnotationLayer {
public:
    /// Its segments are made below the model's, as they are first asked for.
    AnnotationLayer(SceneKey model, int layer, const AnnotationIds& ids);

    SceneKey GetSubSegment(const AnnotationLineStyle& style);
    SceneKey GetTextStyleSegment(const AnnotationTextStyle& style, std::uint32_t color);

private:
    /// What must be exactly equal for two texts to share a segment: font name, colour and flags.
    using TextFamily = std::tuple<CString, std::uint32_t, std::uint32_t>;

    struct TextSegment {
        AnnotationTextStyle style;
        SceneKey key;
    };

    EString PathOfChild(const char* kind, std::size_t number) const;

    SceneKey m_model;
    int m_layer;
    AnnotationIds m_ids;
    std::map<AnnotationLineStyle, SceneKey> m_subSegments;
    std::multimap<TextFamily, TextSegment> m_textStyles;
};
