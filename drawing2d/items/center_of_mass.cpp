/*
 * Draws one marker at the record's position, with the glyph, segment name and quarter colour taken
 * from a table that the record's kind indexes. The glyphs are composed from shared helpers that
 * append fills and strokes in painting order, so a later shape covers an earlier one. Colour is a
 * running state of the glyph: some helpers set it and leave it set, and others draw in whatever
 * colour they find. Moving a call can therefore change both what is covered and which colour is
 * used.
 */
#include "drawing2d/items/center_of_mass.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/items/glyph.h"
#include "platform/graphics/kit_routines.h"

#include <string>

namespace {

constexpr double kMarkerSize = 2;

constexpr GlyphColor kWhite = {255, 255, 255};
constexpr GlyphColor kBlack = {0, 0, 0};
constexpr GlyphColor kNearlyBlack = {1, 1, 1};
constexpr GlyphColor kBlue = {0, 0, 255};
constexpr GlyphColor kSkin = {252, 188, 132};
constexpr GlyphColor kYellow = {255, 255, 0};
constexpr GlyphColor kMidYellow = {230, 230, 0};
constexpr GlyphColor kDarkYellow = {204, 204, 0};
constexpr GlyphColor kGreen = {0, 255, 0};
constexpr GlyphColor kMidGreen = {0, 230, 0};
constexpr GlyphColor kDarkGreen = {0, 204, 0};

/// The quartered circle that all the glyphs share.
struct Target {
    int radius;
    int diagonal; ///< Both coordinates of the point at 45 degrees.
};

// The diagonal is the radius times the cosine of 45 degrees, rounded: 45 gives 31.8, hence 32, and
// 35 gives 24.7, hence 25. Change both numbers together, or the arcs no longer follow a circle
// about the origin.
constexpr Target kLargeTarget = {45, 32};
constexpr Target kSmallTarget = {35, 25}; ///< Leaves room for a figure at the lower left.

// Fills the upper right and lower left quarters. Each arc runs from one axis to the other, and the
// polyline returns through the centre to the arc's start, which closes the area. The colour stays
// set for the next call.
void FillColoredQuarters(Glyph& glyph, Target target, GlyphColor color)
{
    const auto [r, d] = target;
    glyph.Color(color);
    glyph.BeginFill().Arc({0, r}, {d, d}, {r, 0}).Polyline({{r, 0}, {0, 0}, {0, r}}).EndFill();
    glyph.BeginFill().Arc({0, -r}, {-d, -d}, {-r, 0}).Polyline({{0, -r}, {0, 0}, {-r, 0}}).EndFill();
}

// Strokes the two arcs only, without the radii, and leaves its colour set.
void OutlineColoredQuarters(Glyph& glyph, Target target, GlyphColor color)
{
    const auto [r, d] = target;
    glyph.Color(color).Arc({0, r}, {d, d}, {r, 0}).Arc({0, -r}, {-d, -d}, {-r, 0});
}

// Fills the other two quarters and draws the four ticks in the marker colour, which stays current
// afterwards. A caller that wants another colour for its next strokes has to set it.
void AddDarkQuartersAndTicks(Glyph& glyph, Target target)
{
    const auto [r, d] = target;
    glyph.MarkerColor();
    glyph.BeginFill().Arc({-r, 0}, {-d, d}, {0, r}).Polyline({{0, r}, {0, 0}, {-r, 0}}).EndFill();
    glyph.BeginFill().Arc({r, 0}, {d, -d}, {0, -r}).Polyline({{0, -r}, {0, 0}, {r, 0}}).EndFill();

    constexpr int kGap = 10;
    constexpr int kTo = 70;
    // The ticks start 10 outside the circle: from 55 to 70 on the large target, and from 45 to 70
    // on the small one. A radius of 60 or more would leave no tick pointing outwards.
    const int from = r + kGap;
    glyph.Polyline({{from, 0}, {kTo, 0}}).Polyline({{-from, 0}, {-kTo, 0}});
    glyph.Polyline({{0, from}, {0, kTo}}).Polyline({{0, -from}, {0, -kTo}});
}

// The part and the assembly both show a stepped block, seen from a corner.

void FillBlockFront(Glyph& glyph)
{
    // Sets no colour of its own. PartGlyph relies on the quarter colour still being current here,
    // while AssemblyGlyph selects yellow first because its quarters are green.
    glyph.Polygon({{-63, -19}, {-63, -37}, {-45, -46}, {-45, -28}});
    glyph.Polygon({{-81, -28}, {-81, -46}, {-27, -73}, {-27, -55}});
}

void FillBlockTop(Glyph& glyph)
{
    glyph.Color(kMidYellow).Polygon({{-63, -19}, {-81, -28}, {-63, -37}});
    glyph.Polygon({{-45, -10}, {-63, -19}, {-45, -28}, {-27, -19}});
}

void FillBlockSide(Glyph& glyph)
{
    glyph.Color(kDarkYellow).Polygon({{-27, -55}, {-27, -73}, {-9, -64}, {-9, -46}});
}

void OutlineBlock(Glyph& glyph)
{
    // Black stays current, and both callers draw their remaining edges with it.
    glyph.Color(kBlack).Polyline({{-63, -19}, {-81, -28}});
    glyph.Polyline({{-45, -10}, {-63, -19}, {-45, -28}, {-27, -19}, {-45, -10}});
    glyph.Polyline(
        {{-63, -19}, {-63, -37}, {-81, -28}, {-81, -46}, {-27, -73}, {-27, -55}, {-45, -46}, {-45, -28}});
    glyph.Polyline({{-27, -73}, {-9, -64}, {-9, -46}, {-27, -55}});
}

Glyph PlainGlyph(Target target, GlyphColor color)
{
    Glyph glyph;
    FillColoredQuarters(glyph, target, color);
    AddDarkQuartersAndTicks(glyph, target);
    OutlineColoredQuarters(glyph, target, kBlack);
    return glyph;
}

Glyph CenterGlyph(GlyphColor color) { return PlainGlyph(kLargeTarget, color); }

Glyph ReferenceGlyph(GlyphColor color)
{
    // The two strokes form a plus sign centred on (-45, -45), in the black that PlainGlyph leaves
    // set. The chain yields a reference to a temporary, from which the returned glyph is copied in
    // time.
    return PlainGlyph(kSmallTarget, color)
        .Polyline({{-30, -45}, {-60, -45}})
        .Polyline({{-45, -30}, {-45, -60}});
}

Glyph PartGlyph(GlyphColor color)
{
    Glyph glyph;
    FillColoredQuarters(glyph, kSmallTarget, color);
    FillBlockFront(glyph);
    OutlineColoredQuarters(glyph, kSmallTarget, kNearlyBlack);
    FillBlockTop(glyph);
    // The top of the step, in the mid yellow left by FillBlockTop. The riser behind it, two calls
    // further on, likewise takes the dark yellow left by FillBlockSide.
    glyph.Polygon({{-45, -46}, {-27, -55}, {-9, -46}, {-27, -37}});
    FillBlockSide(glyph);
    glyph.Polygon({{-45, -28}, {-45, -46}, {-27, -37}, {-27, -19}});

    AddDarkQuartersAndTicks(glyph, kSmallTarget);
    OutlineBlock(glyph);
    glyph.Polyline({{-45, -46}, {-27, -37}}).Polyline({{-27, -19}, {-27, -37}, {-9, -46}});
    return glyph;
}

// A green cube stands on the block's step.
Glyph AssemblyGlyph(GlyphColor color)
{
    Glyph glyph;
    FillColoredQuarters(glyph, kSmallTarget, color);
    OutlineColoredQuarters(glyph, kSmallTarget, kNearlyBlack);
    FillBlockFront(glyph.Color(kYellow));
    FillBlockTop(glyph);
    FillBlockSide(glyph);
    // The cube's top is the step's top raised by 18, so (-45, -46) becomes (-45, -28). The cube
    // hides the step and its riser, which is why neither is drawn here.
    glyph.Color(kMidGreen).Polygon({{-45, -28}, {-27, -37}, {-9, -28}, {-27, -19}});
    glyph.Color(kGreen).Polygon({{-45, -28}, {-45, -46}, {-27, -55}, {-27, -37}});
    glyph.Color(kDarkGreen).Polygon({{-27, -37}, {-27, -55}, {-9, -46}, {-9, -28}});

    AddDarkQuartersAndTicks(glyph, kSmallTarget);
    OutlineBlock(glyph);
    glyph.Polyline({{-27, -37}, {-9, -28}}).Polyline({{-45, -28}, {-27, -37}, {-27, -55}});
    glyph.Polyline({{-27, -19}, {-9, -28}, {-9, -46}});
    return glyph;
}

Glyph& TraceShoulders(Glyph& glyph)
{
    // Ends at its first point, so that the same path serves as the border of a fill and as a
    // closed outline.
    return glyph.Polyline(
        {{-27, -37}, {-18, -46}, {-18, -64}, {-72, -64}, {-72, -46}, {-63, -37}, {-27, -37}});
}

Glyph& TraceHead(Glyph& glyph)
{
    // Two half circles about (-45, -28) with radius 18, which together close the head.
    return glyph.Arc({-45, -10}, {-63, -28}, {-45, -46}).Arc({-45, -46}, {-27, -28}, {-45, -10});
}

Glyph UserGlyph(GlyphColor color)
{
    Glyph glyph;
    FillColoredQuarters(glyph, kSmallTarget, color);
    TraceShoulders(glyph.Color(kBlue).BeginFill()).EndFill();
    // Stroked before the head is filled, so that the head covers the part of the shoulder line
    // that crosses it.
    TraceShoulders(glyph.Color(kNearlyBlack));
    TraceHead(glyph.Color(kSkin).BeginFill()).EndFill();

    AddDarkQuartersAndTicks(glyph, kSmallTarget);
    OutlineColoredQuarters(glyph, kSmallTarget, kBlack);
    return TraceHead(glyph);
}

struct MarkerKind {
    const char* glyphName; ///< Its plural names the segment.
    Glyph (*drawGlyph)(GlyphColor quarters);
    GlyphColor quarters;
};

/// By the kind in the record.
constexpr MarkerKind kMarkerKinds[] = {
    {"centerofmass", CenterGlyph, kWhite},           {"refcenterofmass", ReferenceGlyph, kBlue},
    {"partcenterofmass", PartGlyph, kYellow},        {"refcenterofmass", ReferenceGlyph, kBlue},
    {"assemblycenterofmass", AssemblyGlyph, kGreen}, {"usercenterofmass", UserGlyph, kWhite},
    {"userpartcenterofmass", UserGlyph, kYellow},    {"userassemblycenterofmass", UserGlyph, kGreen},
};

} // namespace

void DrawCenterOfMassMarker(const CenterOfMassRecord& marker)
{
    // The table has eight rows, so kinds 0 to 7 pass. Kinds 1 and 3 have equal rows and share one
    // glyph and one segment.
    if (marker.kind < 0 || marker.kind >= std::ssize(kMarkerKinds))
        return;
    const MarkerKind& kind = kMarkerKinds[marker.kind];

    const SegmentScope segment("../" + std::string(kind.glyphName) + "es");
    Graphics().SetVisibility("markers=on");
    Graphics().SetRenderingOptions("depth range=(0.03,0.04)");
    // This is the colour that the glyph's MarkerColor instruction returns to, so it paints the
    // dark quarters and the ticks.
    Graphics().SetColor("markers = (r=0 g=0 b=0)");
    // Defined anew for each marker. The bytes depend only on the table row, and rows that share a
    // name are equal, so a repeated definition does not alter markers drawn earlier.
    HC_Define_Glyph(kind.glyphName, kind.drawGlyph(kind.quarters).Bytes());
    Graphics().SetMarkerSymbol(kind.glyphName);
    Graphics().SetMarkerSize(kMarkerSize);
    Graphics().InsertMarker(ToScenePoint(marker.position));
}
