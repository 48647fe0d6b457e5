// The reader's access to the container of a CAD document, which is a compound file or a zip file.
#pragma once

#include "platform/classlib/archive.h"

#include <memory>

/// A cursor in a container: a stack of open storages, and at most one open stream in the innermost.
class suFileStorage {
public:
    enum class Access { Read = 0, Write = 1 };
    enum class Item { Storage = 0, Stream = 1 };

    /// Never null: a file that is no container gives a storage that is not open.
    static std::unique_ptr<suFileStorage> createStorage(const CString& path);

    virtual ~suFileStorage() = default;

    virtual bool isOpen() const = 0;
    /// Closes the open stream first. Writing creates a missing item and empties an existing stream, and
    /// only a zip file allows it. A stream that is there but damaged raises CFileException.
    virtual bool openItem(Access access, const CString& name, Item item, int flags = 0) = 0;
    // These two do nothing when there is nothing to close.
    virtual void closeStream() = 0;
    virtual void closeStorage() = 0;
    /// Puts what was written into the file: all of it, or on failure none of it.
    virtual bool saveStorage(int mode, int compression) = 0;

    // Of the open stream.
    virtual CArchive& getArchive() = 0;
    virtual std::uint64_t getUncompressedStreamSize() const = 0;

    /// The version of the display lists; 0 when the container does not tell.
    virtual int loadDLVersion() = 0;

    /// Makes the storage ready for the document manager, which reads it through the context.
    virtual void prepareContext() = 0;
    virtual void* getContext() = 0;
};

/// Guards one storage, and releases it.
using suStorageCleaner = std::unique_ptr<suFileStorage>;

namespace ZipStorage {

bool isZipFile(const CString& path);

} // namespace ZipStorage

/// The containers that the reader holds open, by path. Closing one discards what was not saved.
class QXDLSTGOpenManger {
public:
    static QXDLSTGOpenManger& Get();

    /// Null on failure.
    virtual suFileStorage* open(const CString& path) = 0;
    /// Null when the path is not open.
    virtual suFileStorage* GetFile(const CString& path) = 0;
    virtual void close(const CString& path) = 0;
    virtual void closeall() = 0;

protected:
    ~QXDLSTGOpenManger() = default;
};

/// Drops all that the reader has cached of containers when it goes out of scope.
class CZipStorageNodesBoosterCleaner_c {
public:
    ~CZipStorageNodesBoosterCleaner_c();
};
