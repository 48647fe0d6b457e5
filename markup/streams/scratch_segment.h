// A hidden segment in which a save puts together the tree of one stream, from segments that it borrows
// from the scene.
#pragma once

#include "markup/streams/blocks.h"
#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <optional>

class HoopsView;

/// The paths are the graphics kit's and not a document's, so there is one save at a time.
class ScratchSegment {
public:
    /// The root holds the path, and goes with all that it holds once the save is done.
    ScratchSegment(const char* root, const char* path) : m_root(root), m_path(path) {}
    ScratchSegment(const ScratchSegment&) = delete;
    ScratchSegment& operator=(const ScratchSegment&) = delete;

    /// Anew: what an earlier save left behind must not go into this one.
    void Create() const;
    /// Moves the segment to the place, which is a path from the scratch segment.
    void Borrow(SceneKey segment, const EString& place);
    /// Moves all that was borrowed back to the very owners that it came from, and removes the root. False
    /// when some segment could not go back; every other one has.
    bool GiveBack();

    /// The tree as a stream that begins with our record. False when that fails, or the sink does.
    bool Write(HoopsView& view, std::optional<int> targetVersion, const BlockSink& sink) const;

private:
    struct Loan {
        SceneKey segment;
        SceneKey owner;
    };

    void Remove() const;

    const char* m_root;
    EString m_path;
    std::vector<Loan> m_loans;
};
