// The names under which the viewer lists the components of an assembly, such as "Shaft<2> (Long)".
#pragma once

#include "addin/docmgr/replaced_files.h"
#include "model3d/structure/component_tree.h"

#include <span>

/// Makes the segment of every node below the open segment, and puts the node's names into its user options.
void AssignComponentNames(const ComponentNode& root, bool showConfigurations,
                          std::span<const ReplacedFile> replacedFiles);

/// The name without "Copy of" or "Copy (3) of" before it, and without the "^" and its owner's name after it.
EString TrimCopyPrefix(const EString& name);
