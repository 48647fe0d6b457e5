// The XML description of a document's tables, which the viewer parses and the module only delivers.
#pragma once

class suFileStorage;

/// Hands the XML to the newest open document, which is the one being imported. Failures pass in silence.
void LoadXmlTables(suFileStorage& storage);
