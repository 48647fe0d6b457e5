// Markup that a load left in the document because the view did not want it, so that the scene does not hold
// it. A save puts what the scene holds in its place, so a document remembers that it was left.
#pragma once

class EDocument;

/// The view wanted no markup from the document, which holds some. A save leaves it, and refuses to put
/// reviews of the scene's in its place.
void NoteMarkupNotLoaded(EDocument& document);
bool HasMarkupNotLoaded(EDocument& document);
