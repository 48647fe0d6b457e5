// The class library's files, and the archive that reads and writes little-endian values on them.
#pragma once

#include "platform/classlib/collections.h"

#include <cstddef>
#include <optional>
#include <span>

/// Failures raise CFileException.
class CFile {
public:
    virtual ~CFile() = default;

    /// Returns how much of the buffer was filled, which is less than all of it only at the end of the file.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    virtual std::uint64_t GetLength() const = 0;
    virtual std::uint64_t GetPosition() const = 0;
};

/// A file in memory. Writing appends.
class CMemFile final : public CFile {
public:
    explicit CMemFile(CByteArray bytes = {});

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    std::uint64_t GetLength() const override;
    std::uint64_t GetPosition() const override;

    CByteArray Detach();

private:
    CByteArray m_bytes;
    std::size_t m_position = 0;
};

class CArchive;
class COleDocument;

/// An object that can be stored in an archive.
class CObject {
public:
    virtual ~CObject() = default;

    /// Writes the mark of its class, which is never 0, and then its members.
    virtual void Serialize(CArchive& archive) const = 0;
};

class CArchive {
public:
    explicit CArchive(CFile& file);

    CFile& GetFile() const;
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(std::span<const std::uint8_t> bytes);

    // A value that the file cuts short raises CArchiveException.
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator<<(std::uint32_t value);
    /// Null is written as the mark 0.
    void WriteObject(const CObject* object);

    COleDocument* document = nullptr;          ///< Receives the OLE items that are read.
    std::optional<std::uint32_t> objectSchema; ///< The version in which the objects were written.

private:
    CFile& m_file;
};
