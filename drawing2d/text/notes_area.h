// A notes area is an annotation view that lies flat on the screen instead of turning with the model.
#pragma once

/// Whether the open segment, a model segment, has an annotation view of this id that is a notes area.
bool HasNotesAreaView(int annotationViewId);
/// The annotation views are searched once in an import.
void ForgetNotesAreas();

/// Whether the open segment lies within an annotation of a notes area. Never so for 2D text.
bool IsInNotesArea();
