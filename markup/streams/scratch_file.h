// The new copy of a document that a save writes beside it, and that takes the document's place in one step
// once all of it is written, so that the document itself is never written.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

/// The copy's name is the document's own with this module's mark, so that no file of anyone else's is ever
/// taken for it, and so that the next save of the same document finds what a killed one left.
class ScratchFile {
public:
    enum class Made {
        Yes,
        FolderTakesNone,
        NameTooLong, ///< The document's name with the mark is more than a file system takes.
        Failed,
    };

    explicit ScratchFile(const EString& document);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    /// Removes the copy unless it took the document's place. It must have been let go by then.
    ~ScratchFile();

    const EString& Path() const { return m_path; }

    /// Removes a copy that an earlier save left behind. False, having refused the save, when another process
    /// holds it: that one is saving the same document.
    bool RemoveLeftOver() const;
    /// The empty file.
    Made Make();
    /// Whether the empty file has the document's access rights, as a new file beside it gets them. They are
    /// never given to it: Wine turns rights that are set into permissions on the disk by rules of its own,
    /// and a document that only its owner could open would become one that the owner's group may change.
    bool HasRightsOfDocument() const;
    /// Whether the empty copy may grow to the size, which brings out a limit on the size of files that the
    /// room on the disk does not show. It is empty again afterwards.
    bool CanGrowTo(std::uint64_t size) const;
    /// Flushes the copy and puts it in the document's place, with the document's attributes and creation
    /// time. False, having refused the save, when the document stays as it was.
    bool PutInPlace();

private:
    EString m_document;
    EString m_path;
    bool m_exists = false;
};

/// Whether the document itself may grow to the size, where no copy beside it can try that for it. It is cut
/// back to its own length and keeps its time of change: only a save killed in between leaves it longer, with
/// the same contents, as a save in place that is killed can. False, having refused the save, when it may not.
bool DocumentCanGrowTo(const EString& document, std::uint64_t size);

/// Whether this process may write a file of the size, which a limit on the size of files may forbid where
/// the room on the disk does not show it. Tried on a file among the temporary ones, which is removed again.
bool FilesMayGrowTo(std::uint64_t size);

/// Another name leads to the same file, and would go on showing the old one after a replace.
bool HasOtherLinks(const EString& path);

/// For a storage whose whole file is written anew beside the document and renamed: whether the folder takes
/// a new file, and its disk has room for a copy of the document. Refuses the save when not.
bool CanWriteCopyBeside(const EString& document);
