// Markup or stamps that a load left in the document, so that the scene does not hold them. A save puts what
// the scene holds in their place, so a document remembers why they were left.
#pragma once

class EDocument;

/// Of a later version of this module or of the stream toolkit. Nothing may overwrite them.
void NoteLaterVersion(EDocument& document);
bool HasLaterVersion(EDocument& document);

/// The view wanted no markup from the document, which holds some. A save leaves it, and refuses to put
/// reviews of the scene's in its place.
void NoteMarkupNotLoaded(EDocument& document);
bool HasMarkupNotLoaded(EDocument& document);
