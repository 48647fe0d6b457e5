// Visits a segment and all below it, depth first. It does not recurse: a document decides how deep that is.
#pragma once

#include "standin/graphics/segment.h"

namespace standin {

/// Calls `enter` before a segment's children, in the order of their creation, and `leave` after them.
void WalkTree(const Segment& top, const auto& enter, const auto& leave)
{
    enter(top);
    std::vector path{std::pair(&top, top.children.begin())};
    while (!path.empty()) {
        auto& [segment, next] = path.back();
        if (next == segment->children.end()) {
            leave(*segment);
            path.pop_back();
        } else {
            const Segment* child = (next++)->second;
            enter(*child);
            path.emplace_back(child, child->children.begin());
        }
    }
}

} // namespace standin
