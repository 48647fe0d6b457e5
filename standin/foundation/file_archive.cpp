// The file is a run of entries, each its name and its bytes as two blocks.
#include "platform/foundation/file_archive.h"

#include "platform/classlib/disk_file.h"
#include "platform/classlib/exceptions.h"
#include "standin/classlib/blocks.h"
#include "standin/foundation/disk.h"

using namespace standin;

EFileArchive::EFileArchive(EFile file) : m_file(std::move(file)) {}

void EFileArchive::OpenForWriting() { m_entries.clear(); }

bool EFileArchive::WriteFileFromDiskFile(const EString& entry, const EFile& source)
{
    std::optional<CByteArray> bytes = ReadWholeFile(source.GetPathAndFile());
    if (bytes)
        m_entries[entry] = std::move(*bytes);
    return bytes.has_value();
}

bool EFileArchive::CloseForWriting()
{
    CMemFile file;
    CArchive archive(file);
    for (const auto& [entry, bytes] : m_entries) {
        const std::string name = entry.GetAsUTF8();
        WriteBlock(archive, CByteArray(name.begin(), name.end()));
        WriteBlock(archive, bytes);
    }
    m_entries.clear();
    return WriteWholeFile(m_file.GetPathAndFile(), file.Detach());
}

bool EFileArchive::OpenForReading()
{
    m_entries.clear();
    try {
        CDiskFile file(m_file.GetPathAndFile().GetAsWide(), CDiskFile::Mode::Read);
        CArchive archive(file);
        while (file.GetPosition() < file.GetLength()) {
            const CByteArray name = ReadBlock(archive);
            m_entries[std::string(name.begin(), name.end())] = ReadBlock(archive);
        }
    } catch (const CException&) {
        return false;
    }
    return true;
}

bool EFileArchive::ReadOneFileToDiskFile(const EString& entry, const EFile& target) const
{
    return m_entries.contains(entry) && WriteWholeFile(target.GetPathAndFile(), m_entries.at(entry));
}

std::uint64_t EFileArchive::GetUnCompressedSizeOfFile(const EString& entry) const
{
    return m_entries.contains(entry) ? m_entries.at(entry).size() : 0;
}

void EFileArchive::CloseForReading() { m_entries.clear(); }
