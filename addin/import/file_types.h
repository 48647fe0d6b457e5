// Tells the CAD product's documents from other files.
#pragma once

#include "platform/foundation/file.h"

#include <iosfwd>
#include <string>

/// By the extension. Other CAD systems use "prt" and "asm" too, so those files must prove it by their
/// content.
bool IsCadDocumentFile(const EFile& file);

/// Whether the other CAD system that also writes "asm" files has put its name in the file: in the window,
/// which holds the bytes read already, or in those from here to the end.
bool HasForeignAssemblyMark(std::istream& file, std::string window = {});

/// Whether the file is a compound file in which the viewer has left its own model.
bool HasVantixStream(const EFile& file);
