// Turns a document's line styles into named line patterns of the graphics kit.
#pragma once

#include "platform/reader/document.h"

/// Also tells the document's line-style manager the name of each pattern, where the 2D builders look it up.
/// A name that another definition holds already gets a name of its own.
void DefineLineStyles(CDispListsDoc& doc);
/// For a graphics kit that starts without line patterns.
void ForgetDefinedLineStyles();
