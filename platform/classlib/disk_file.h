// The class library's file on disk.
#pragma once

#include "platform/classlib/archive.h"

#include <fstream>

class CDiskFile final : public CFile {
public:
    enum class Mode { Read, Create };

    CDiskFile(const CString& path, Mode mode);

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    std::uint64_t GetLength() const override;
    std::uint64_t GetPosition() const override;

    /// Unlike the destructor, this tells when what was written did not reach the disk.
    void Close();

private:
    std::fstream m_stream;
    std::uint64_t m_length = 0;
    std::uint64_t m_position = 0;
};
