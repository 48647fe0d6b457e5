// The user options from which the viewer and its markup learn what an annotation is attached to and which
// way it faces. They are set on the open segment.
#pragma once

#include "platform/reader/item_records.h"

void SetAnnotationViewOption(int annotationViewId);
/// The annotation view, and the faces, edges and components of each entity.
void SetAnnotationOptions(const AnnotationBeginRecord& annotation);
void SetNormalOption(const mgVector_c& normal);
void SetUpOption(const mgVector_c& up);
