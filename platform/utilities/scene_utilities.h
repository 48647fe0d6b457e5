// The viewer's conveniences over the graphics kit. Those that name no segment act on the open one.
#pragma once

#include "platform/foundation/scene_database.h"

namespace HoopsUtils {

bool SegmentExists(const EString& path);

bool UserOptionExists(const EString& name);
EString GetUserOption(const EString& name);
void SetUserOptionText(const EString& name, const EString& value);

/// The angle is in radians. A width of 0 leaves the text its natural width.
void InsertText(double x, double y, double z, const EString& text, double width, double angle,
                const SceneMatrix* matrix);

/// What was last set with "faces=", such as the name of a texture; empty when nothing was.
EString GetFaceColorString();

void AddWatermark(const EDbEnSegment& scene, const EString& text, const EString& tag);
void ShowWatermark(const EDbEnSegment& scene, bool show);
void ToggleWatermark(const EDbEnSegment& scene);

} // namespace HoopsUtils
