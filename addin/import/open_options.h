// The open-options string of an import: settings such as /QXDLImportEmbeddedLumeno:"1".
#pragma once

#include "platform/foundation/estring.h"

#include <map>
#include <optional>

struct LessNoCase {
    bool operator()(const EString& a, const EString& b) const { return a.CompareNoCase(b) < 0; }
};

using OpenOptions = std::map<EString, EString, LessNoCase>;

/// Any text is accepted. Of two settings of one name, the later holds.
OpenOptions ParseOpenOptions(const EString& text);

/// Leaves the value alone when the setting is absent.
bool GetOptionInt(const OpenOptions& options, const EString& name, int& value);

/// Whether the options ask for the viewer's own model in a document, or for its display lists.
/// Nothing when they leave the choice open.
std::optional<bool> WantsEmbeddedData(const EString& options);
