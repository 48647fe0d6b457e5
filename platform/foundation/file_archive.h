// The viewer's own file format: an archive of named entries.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/foundation/file.h"

#include <map>

class EFileArchive {
public:
    explicit EFileArchive(EFile file);

    /// Starts an empty archive, which replaces the file when it is closed.
    void OpenForWriting();
    bool WriteFileFromDiskFile(const EString& entry, const EFile& source);
    bool CloseForWriting();

    bool OpenForReading();
    bool ReadOneFileToDiskFile(const EString& entry, const EFile& target) const;
    /// 0 when there is no such entry.
    std::uint64_t GetUnCompressedSizeOfFile(const EString& entry) const;
    void CloseForReading();

private:
    EFile m_file;
    std::map<EString, CByteArray> m_entries;
};
