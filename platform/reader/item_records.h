// The payloads of the display items. Lengths are metres, angles radians and colours 0x00BBGGRR.
#pragma once

#include "platform/reader/geometry.h"
#include "platform/reader/styles.h"

// Geometry.

struct MarkerRecord {
    mgPoint_c point;
    int style = 0;
};

struct LineRecord {
    mgPoint_c start;
    mgPoint_c end;
    std::uint8_t flags = 0;
};

/// Counter-clockwise about the normal; a whole circle when it ends where it starts.
struct CircleRecord {
    mgPoint_c start;
    mgPoint_c end;
    mgPoint_c center;
    mgVector_c normal = {0, 0, 1};
    bool filled = false;
};

struct EllipseRecord {
    mgPoint_c start;
    mgPoint_c end;
    mgPoint_c center;
    mgVector_c majorDirection = {1, 0, 0};
    mgVector_c minorDirection = {0, 1, 0};
    double majorLength = 0;
    double minorLength = 0;
};

struct ParabolaRecord {
    mgPoint_c focus;
    mgPoint_c vertex;
    mgPoint_c start;
    mgPoint_c end;
    mgVector_c normal = {0, 0, 1};
};

struct PolylineRecord {
    std::vector<mgPoint_c> points;
};

struct PolygonRecord {
    bool filled = false;
    std::vector<mgPoint_c> points;
};

// Style.

struct PenRecord {
    int colorIndex = 0;
    int secondColorIndex = -1;
    std::uint32_t directColor = 0;
    int style = 1;
    utLineWidth_c width;
    int lineFontType = 99;
};

struct uoDisplayUserPen_c {
    std::uint32_t color = 0;
    utLineWidth_c width;
    int styleNumber = 1;
    int layer = -1;
    CString lineStyleName;
};

// Text.

struct FontRecord {
    double height = 0; ///< Exactly -1 when the size is given in pixels.
    int pixelSize = 0;
    double angle = 0;
    double lineSpacing = 0;
    std::uint32_t styleFlags = 0;
    int tlValue = 0;
    double widthFactor = 1;
    double wrapWidth = 0;
    CString faceName;
};

enum class TextAnchor : int { TopLeft, BottomLeft, Center, TopRight, BottomRight, TopCenter };

struct TextBlockRecord {
    mgPoint_c anchor;
    double lineHeight = 0;
    double angle = 0;
    TextAnchor anchorKind = TextAnchor::TopLeft;
    int flip = 0;
    int boxMode = 0;
    double boxWidth = 0;
    double boxHeight = 0;
    CString text;
};

struct TextRecord {
    mgPoint_c position;
    std::optional<mgXform_c> transform;
    double angle = 0;
    std::vector<float> advances; ///< One for each character, or empty.
    double scale = 1;
    CString text;
};

struct SketchTextRecord {
    mgPoint_c anchor;
    mgXform_c placement;
    double scale = 0;
    CString text;
};

struct SymbolItemRecord {
    mgPoint_c position;
    std::optional<mgXform_c> transform;
    double angle = 0;
    double size = 0; ///< Negative for a flipped symbol.
    CString categoryName;
    CString symbolName;
};

struct HyperlinkRecord {
    CString url;
};

// Annotations.

struct AnnotationEntityRecord {
    int entityType = 0;
    CString modelViewName;
    std::vector<int> faceIds;
    std::vector<mgPoint_c> edgeEndPoints;
    std::vector<CString> componentNames;
    std::vector<CString> actualComponentNames;
    int dimensionCategory = 0;
};

enum class AnnotationKind : int { Dimension = 1, Annotation = 2 };

struct AnnotationBeginRecord {
    int annotationViewId = 0;
    AnnotationKind kind = AnnotationKind::Dimension;
    std::optional<std::vector<AnnotationEntityRecord>> entities;
};

struct AnnotationEndRecord {
    mgVector_c normal;
};

struct ViewNormalRecord {
    mgPoint_c pivot;
    mgVector_c normal;
    mgVector_c up;
    bool hasUp = false;
};

// Weld beads and centres of mass.

/// A weld bead: a tube around a centreline.
struct uoDisplayPipeSpline_c {
    /// One cut across the tube, counter-clockwise about the direction of the centreline.
    using Ring = std::array<mgPoint_c, 16>;
    /// Red, green, blue, and a byte without meaning.
    using Color = std::array<std::uint8_t, 4>;

    const CString& getDisplayName() const;
    /// Gives each point of the centreline its ring and its colour.
    void computePipeSplineData(std::vector<Ring>& rings, std::vector<Color>& ringColors) const;

    int weldId = 0;
    CString displayName;
    std::vector<mgPoint_c> centreline;
    double radius = 0;
    std::vector<std::uint32_t> colors; ///< Repeated along the centreline.
};

struct CenterOfMassRecord {
    mgPoint_c position;
    int kind = 0;
};

// Items whose text the document manager can bring up to date.

enum class TableKind : int { Other, BillOfMaterials, TitleBlock, Revision, Weldment, Hole };

struct uoDisplayGTableItem_c {
    const CString& getTableName() const;

    std::vector<int> oleItemIds;
    bool visible = true;
    TableKind kind = TableKind::Other;
    int annotationViewId = 0;
    CString name;
};

struct PropertyRecord {
    mgPoint_c position;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
};
