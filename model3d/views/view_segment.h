// What the three kinds of saved views have in common. Each function writes into the open view segment.
#pragma once

#include "platform/reader/views.h"

/// Views are model-based-definition data, which is built only when the viewer asks for it.
bool AreViewsWanted(const std::vector<ViewRecord>& views);

/// The view's own matrix, and its pan and zoom in a child segment.
void BuildViewMatrices(const ViewRecord& view);

enum class SectionDetail { PlaneOnly, WithCap };

/// Nothing for a view without any. Raises CInvalidArgException when it counts more planes than it has.
void BuildSectionPlanes(const ViewRecord& view, SectionDetail detail);

/// Nothing when there are none.
void SetShowBits(const std::optional<ShowBits>& bits);
