// The files that were replaced in an assembly after its display lists were made, as the document manager
// knows them.
#pragma once

#include "platform/foundation/estring.h"

#include <set>
#include <vector>

class DocMgrAssemblyReader;

/// File names with their extension, in lower case.
struct ReplacedFile {
    EString oldName;
    EString newName;
};

/// Those of the assembly and of all its sub-assemblies, each parent's before its children's. None for another
/// kind of document, or when there is no document manager.
std::vector<ReplacedFile> FindReplacedFiles(const EString& path);

struct AssemblyReferenceWalk {
    DocMgrAssemblyReader& reader;
    std::vector<ReplacedFile> replacedFiles;
    std::set<EString> visited; ///< Full paths, in lower case.
};

/// Depth first, and each assembly once, even where assemblies refer to each other in a circle.
void CollectAssemblyReferences(AssemblyReferenceWalk& walk, const EString& path);
