// Draws view buckets: the projected edges of a view, chosen by its display mode, and its display items.
#pragma once

#include "platform/reader/buckets.h"

/// One bit for each set of edges in a bucket.
using EdgeMask = std::uint32_t;

namespace EdgeBit {

constexpr EdgeMask Silhouette = 0x1;
constexpr EdgeMask HiddenSilhouette = 0x2;
constexpr EdgeMask Wire = 0x4;
constexpr EdgeMask Hidden = 0x8;
constexpr EdgeMask Hatch = 0x10;
constexpr EdgeMask Auxiliary = 0x20;
constexpr EdgeMask TangentVisible = 0x40;
constexpr EdgeMask TangentHidden = 0x80;
constexpr EdgeMask ExplodeVisible = 0x100;
constexpr EdgeMask ExplodeHidden = 0x200;
constexpr EdgeMask SolidFill = 0x400;
constexpr EdgeMask TangentWithFont = 0x800; ///< The visible tangent edges again, in a line font of their own.

} // namespace EdgeBit

constexpr EdgeMask kAllEdges = 0xFFF;

// The bucket and either manager may be null.
void DrawViewBucket(const uiViewBucket_c* bucket, const uiLineFontMgr_c* lineFontMgr,
                    const apLineStyleMgr_c* lineStyleMgr, EdgeMask mask);
void DrawBucketArray(const ViewBucketArray& buckets, const uiLineFontMgr_c* lineFontMgr,
                     const apLineStyleMgr_c* lineStyleMgr);
