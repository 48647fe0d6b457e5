// The 2D content of one configuration of a part or an assembly: its projected edges and its 2D models.
#pragma once

#include "drawing2d/items/model_2d.h"
#include "platform/reader/buckets.h"

/// Into "2dmodel" below the open segment, which is the configuration's view.
void Build2DAnnotations(const ViewBucketArray& viewBuckets, const LayoutBucketArray& layoutBuckets,
                        const Model2DSetting& setting);
