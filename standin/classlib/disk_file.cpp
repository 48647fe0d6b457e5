#include "platform/classlib/disk_file.h"

#include "platform/classlib/exceptions.h"
#include "standin/foundation/disk.h"

#include <algorithm>

CDiskFile::CDiskFile(const CString& path, Mode mode)
    : m_stream(standin::DiskPath(path),
               std::ios::binary | (mode == Mode::Read ? std::ios::in : std::ios::out))
{
    std::error_code error;
    m_length = std::filesystem::file_size(standin::DiskPath(path), error);
    if (!m_stream || error)
        throw CFileException("the file cannot be opened");
}

std::size_t CDiskFile::Read(std::span<std::uint8_t> buffer)
{
    const std::size_t count = std::min<std::size_t>(buffer.size(), m_length - m_position);
    if (!m_stream.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(count)))
        throw CFileException("the file cannot be read");
    m_position += count;
    return count;
}

void CDiskFile::Write(std::span<const std::uint8_t> bytes)
{
    if (!m_stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)))
        throw CFileException("the file cannot be written");
    m_position += bytes.size();
    m_length = m_position;
}

std::uint64_t CDiskFile::GetLength() const { return m_length; }
std::uint64_t CDiskFile::GetPosition() const { return m_position; }

void CDiskFile::Close()
{
    m_stream.close();
    if (!m_stream)
        throw CFileException("the file cannot be written");
}
