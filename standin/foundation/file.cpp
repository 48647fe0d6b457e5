#include "platform/foundation/file.h"

EFile::EFile(EString path) : m_path(std::move(path)) {}

const EString& EFile::GetPathAndFile() const { return m_path; }

EString EFile::GetExtension() const
{
    const std::wstring& path = m_path.GetAsWide();
    const std::size_t dot = path.find_last_of(L"./\\");
    return dot != std::wstring::npos && path[dot] == L'.' ? path.substr(dot + 1) : std::wstring();
}
