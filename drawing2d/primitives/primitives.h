// Markers, lines, arcs, polylines and polygons, drawn into the open segment. Those that need attributes of
// their own, such as filled shapes, go into a child that all of their kind share.
#pragma once

#include "platform/reader/item_records.h"

#include <span>

void DrawMarkerItem(const MarkerRecord& marker);
/// With `flatten`, ends that have strayed from the centre's plane are brought back to it.
void DrawCircleItem(const CircleRecord& circle, bool flatten);
void DrawEllipseItem(const EllipseRecord& ellipse);
void DrawPolylineItem(const PolylineRecord& polyline);
void DrawPolygonItem(const PolygonRecord& polygon);

/// An infinite line stays out of the scene's bounds.
void SegDrawLine(const mgPoint_c& from, const mgPoint_c& to, bool infinite);
void DrawCircle(const mgPoint_c& center, const mgVector_c& normal, double radius, bool filled);
/// A filled arc is a wedge, unless it is closed by its chord.
void DrawCircularArc(const mgPoint_c& start, const mgPoint_c& middle, const mgPoint_c& end, bool filled,
                     bool chord);
void DrawFullEllipse(const mgPoint_c& center, const mgPoint_c& majorEnd, const mgPoint_c& minorEnd);
void DrawEllipticalArc(const mgPoint_c& center, const mgPoint_c& majorEnd, const mgPoint_c& minorEnd,
                       const mgPoint_c& start, const mgPoint_c& end);
void DrawPolygon(std::span<const mgPoint_c> points, bool filled, bool keepLights);
/// A single point is a marker in a 2D model, and nothing elsewhere.
void DrawPolylinePoints(std::span<const mgPoint_c> points);

/// Three floats for each point. Whoever fills it empties it again, and it keeps its room for the next.
extern std::vector<float> g_polylineBuffer;

void PushBufferPoint(const mgPoint_c& point);
/// As DrawPolylinePoints, except that two points are a line.
void DrawPointBuffer(std::span<const float> buffer);
/// Draws g_polylineBuffer, and empties it.
void FlushPolylineBuffer();
