// Tells the CAD product's documents from other files.
#pragma once

#include "platform/foundation/file.h"

/// By the extension. Other CAD systems use "prt" and "asm" too, so those files must prove it by their
/// content.
bool IsCadDocumentFile(const EFile& file);

/// Whether the file is a compound file in which the viewer has left its own model.
bool HasVantixStream(const EFile& file);
