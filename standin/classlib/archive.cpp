#include "platform/classlib/archive.h"

#include "platform/classlib/exceptions.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

template <class Value>
CArchive& ReadValue(CArchive& archive, Value& value)
{
    if (archive.Read({reinterpret_cast<std::uint8_t*>(&value), sizeof value}) != sizeof value)
        throw CArchiveException("the archive ends early");
    return archive;
}

} // namespace

CMemFile::CMemFile(CByteArray bytes) : m_bytes(std::move(bytes)) {}

std::size_t CMemFile::Read(std::span<std::uint8_t> buffer)
{
    const std::size_t count = std::min(buffer.size(), m_bytes.size() - m_position);
    std::ranges::copy(std::span(m_bytes).subspan(m_position, count), buffer.begin());
    m_position += count;
    return count;
}

void CMemFile::Write(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

std::uint64_t CMemFile::GetLength() const { return m_bytes.size(); }
std::uint64_t CMemFile::GetPosition() const { return m_position; }

CByteArray CMemFile::Detach()
{
    m_position = 0;
    return std::exchange(m_bytes, {});
}

CArchive::CArchive(CFile& file) : m_file(file) {}

CFile& CArchive::GetFile() const { return m_file; }
std::size_t CArchive::Read(std::span<std::uint8_t> buffer) { return m_file.Read(buffer); }
void CArchive::Write(std::span<const std::uint8_t> bytes) { m_file.Write(bytes); }
CArchive& CArchive::operator>>(std::uint16_t& value) { return ReadValue(*this, value); }
CArchive& CArchive::operator>>(std::uint32_t& value) { return ReadValue(*this, value); }

CArchive& CArchive::operator<<(std::uint32_t value)
{
    Write({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    return *this;
}

void CArchive::WriteObject(const CObject* object)
{
    if (object)
        object->Serialize(*this);
    else
        *this << 0;
}
