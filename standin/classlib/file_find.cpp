#include "platform/classlib/file_find.h"

#include "standin/foundation/disk.h"

CFileFind::CFileFind(const CString& folder)
{
    std::error_code error;
    m_next = std::filesystem::directory_iterator(standin::DiskPath(folder), error);
}

bool CFileFind::FindNextFile()
{
    if (m_next == end(m_next))
        return false;
    m_entry = *m_next;
    std::error_code error;
    if (m_next.increment(error); error)
        m_next = end(m_next);
    return true;
}

bool CFileFind::IsDirectory() const
{
    std::error_code error;
    return m_entry.is_directory(error);
}

CString CFileFind::GetFilePath() const { return standin::PathText(m_entry.path()).GetAsWide(); }
