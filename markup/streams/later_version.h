// Markup or stamps of a later version of this module cannot be loaded. A save would put what the scene holds
// in their place, so a document remembers that it has met some.
#pragma once

class EDocument;

void NoteLaterVersion(EDocument& document);
bool HasLaterVersion(EDocument& document);
