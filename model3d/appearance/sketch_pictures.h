// Shows the pictures of a document's sketches and sheets, each as a textured mesh in a segment of its own.
#pragma once

#include "platform/reader/document.h"
#include "platform/viewer/model.h"

/// The model segment is open. False when the document lists no picture.
/// Raises CInvalidArgException for a picture that has fewer bytes than its size needs.
bool BuildSketchPictures(const CDispListsDoc& doc, HoopsModel& model);
