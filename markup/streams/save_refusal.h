// Why a save wrote nothing. A refusal is found deep in a save, where the reason is known, and shown once, by
// the saver, when the save has ended without success.
#pragma once

#include "platform/foundation/estring.h"

#include <optional>

/// The reasons that a save can give. Each has its own text in the satellite module.
enum class SaveRefusal {
    Failed,           ///< Nothing more particular is known.
    NoRoom,           ///< The disk has no room for the new copy of the document.
    NoRoomInPlace,    ///< The document must be changed in place, and its disk has no room for that.
    NoRoomForChanges, ///< The disk of the temporary files has no room for what the save changes.
    LaterVersion,     ///< A stream that the save would replace was written by a later version.
    MarkupNotLoaded,  ///< The document holds markup that the view did not load.
    NoModelSegment,   ///< There is no scene to gather the markup from.
    InUse,            ///< Another program holds the document.
    FolderNotWritable,
    FileNotWritable,
};

/// Collects the reason for the save that it spans, on this thread. Saves do not nest.
class SaveRefusalScope {
public:
    SaveRefusalScope();
    SaveRefusalScope(const SaveRefusalScope&) = delete;
    SaveRefusalScope& operator=(const SaveRefusalScope&) = delete;
    ~SaveRefusalScope();

    /// The first reason given since the scope began; nothing when none was.
    std::optional<SaveRefusal> Reason() const { return m_reason; }

private:
    friend bool RefuseSave(SaveRefusal reason);

    std::optional<SaveRefusal> m_reason;
    SaveRefusalScope* m_outer;
};

/// Gives the reason why the current save cannot go on, unless an earlier one was given. Returns false, so
/// that a step can end with it: `return RefuseSave(SaveRefusal::NoRoom);`.
bool RefuseSave(SaveRefusal reason);

/// The text that tells the user why the document at the path was not saved.
EString SaveRefusalText(SaveRefusal reason, const EString& path);

/// Shows that text once, as a failed import shows its reason.
void ShowSaveRefusal(SaveRefusal reason, const EString& path);
