// Hands the setting of a model's photo-realistic view to the viewer. None of it goes into the segment tree,
// and each call replaces what the one before it sent.
#pragma once

#include "platform/reader/render_scene.h"
#include "platform/viewer/document.h"

/// An empty list leaves the viewer's lights as they are.
void SetSceneLights(EDocument& document, const LightList& lights);

// Without a scene, both send a record that is marked as not set.
void SetSceneFloorAndWalls(EDocument& document, const qxScene_c* scene);
void SetSceneEnvironment(EDocument& document, const qxScene_c* scene);
