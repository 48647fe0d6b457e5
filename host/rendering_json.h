// The records that the viewer's photo-realistic rendering works from: materials, decals and the render scene.
#pragma once

#include "host/json.h"
#include "standin/viewer/viewer.h"

/// Keys for the host's "viewer" object. A record that was never sent is null.
Json RenderingJson(standin::Viewer& viewer, const standin::Document& document);
