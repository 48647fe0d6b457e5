// The lines, circles, arcs, triangles and words that a library symbol is drawn from.
// They are in symbol units: 1 is the height of the text, and the origin lies on its baseline.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/geometry.h"

#include <memory>

class SymbolElement {
public:
    /// From a line such as "A,LINE 0,0,1,0"; null for an unknown kind. What cannot be read stays 0.
    static std::unique_ptr<SymbolElement> Parse(const EString& line);

    virtual ~SymbolElement() = default;

    /// They always include the symbol's origin.
    virtual mgBBox_c GetExtents() const = 0;
    /// Into the open segment.
    virtual void Draw() const = 0;
    /// The scale of the symbol's segment, which a text has to undo to keep the size of its font.
    virtual void SetTextScale(double /*scale*/) {}
    virtual bool IsText() const { return false; }
};
