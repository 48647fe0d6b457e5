// Sorts the items between an annotation's begin and its end into the segments of that dimension or
// annotation, below "dim_annot" in the 2D model. There it takes the place of the drawing style.
#pragma once

#include "addin/core/segments.h"
#include "drawing2d/items/annotation_layer.h"
#include "platform/reader/item_records.h"

#include <map>
#include <optional>

/// The layer records of the annotations below one segment, by layer and ids.
using AnnotationLayers = std::map<std::pair<int, AnnotationIds>, AnnotationLayer>;

/// Lets go of the layer records that the walks of an import handed on to each other.
void ForgetAnnotationLayers();

/// Lives for one walk. It keeps the segment that it selected last open, on top of those that the walk found
/// open, and closes it when it ends.
class AnnotationLayerContext {
public:
    /// Without a current 2D model, as in a drawing, it builds below the open segment and sets no options.
    AnnotationLayerContext();

    /// Ignores a kind that it does not know.
    void BeginAnnotation(const AnnotationBeginRecord& annotation);
    /// Selects a hidden segment for what follows. The record may be null.
    void EndAnnotation(const AnnotationEndRecord* annotation);

    /// Begins a group that the viewer turns to keep it readable.
    void BeginFlip();
    /// Ends that group, and tells where its pivot is and which way it faces.
    void ApplyViewNormal(const ViewNormalRecord& view);

    void ApplyPen(const PenRecord& pen);
    void ApplyLineStyle(const uoDisplayUserPen_c& lineStyle);
    /// The record may be null.
    void ApplyFont(FontRecord* font);
    /// Moves what follows into, or out of, the part of the current segments that is not printed, as the
    /// drawing style now says. Only once it has a selection.
    void ApplyIgnoreIfPrinting();

    bool HasSelection() const { return m_currentSub.has_value(); }
    FontRecord* FontInUse() const { return m_fontRecord; }
    SceneKey TextSegmentKey() const { return m_textSegmentKey; }

    bool active = false; ///< Between a begin item and an end item.

private:
    // These three make what is not there yet.
    AnnotationLayer& LayerOfCurrentIds(int layer);
    SceneKey FindSubSegment(int layer, const AnnotationLineStyle& style);
    SceneKey FindTextStyleSegment(const AnnotationTextStyle& style);

    /// The segment, or within the annotation, while the drawing style leaves what follows out of print, its
    /// child for that.
    SceneKey ForPrinting(SceneKey segment) const;
    void SelectSubSegment(int layer, const AnnotationLineStyle& style);
    void SelectTextStyle(const AnnotationTextStyle& style);
    /// Carries the current styles over to other ids.
    void Reselect(const AnnotationIds& ids);
    template <class Step>
    void SetDimAnnotOptions(Step setOptions) const;

    SceneKey m_model;
    AnnotationLayers& m_layers; ///< Those of the walks before it into the same segment, too.

    AnnotationIds m_ids;
    int m_dimCounter = 0;
    int m_annotCounter = 0;
    int m_flipCounter = 0;

    int m_layer = -1;
    AnnotationLineStyle m_lineStyle;
    std::optional<SegmentScope> m_currentSub;

    FontRecord* m_fontRecord = nullptr;
    AnnotationTextStyle m_textStyle;
    SceneKey m_textStyleKey = kNoKey;
    SceneKey m_textSegmentKey = kNoKey; ///< The text-style segment, or the child of it that is not printed.
};

void DrawAnnotationLine(const mgPoint_c& from, const mgPoint_c& to, bool infinite);
