// What every well-formed document must come through, in this process and through the stand-in viewer: it
// opens, draws nothing under a value set after it and leaves no segment open; a second open, after another
// document, gives the same scene; and a save of a small review works, after which the document opens into
// its scene plus the review.
#pragma once

#include "standin/graphics/scene_tree.h"
#include "tests/support/generated/document_generator.h"

#include <optional>
#include <string>

struct DocumentFault {
    std::string check;  ///< Which promise was broken. Shrinking keeps to it.
    std::string detail; ///< What was seen, for people.
};

/// With a neighbour, that document is opened between the two opens of this one, as a viewer with several
/// documents would.
std::optional<DocumentFault> CheckDocument(const GeneratedDocument& document,
                                           const GeneratedDocument* neighbour = nullptr);

/// The scene below a model segment, as text. What may differ between two opens of one document is left out:
/// the fresh names of embedded objects' pictures, and the numbers by which shared names grow.
std::string ComparableSceneText(const standin::SceneTree& tree, const standin::Segment& model);
