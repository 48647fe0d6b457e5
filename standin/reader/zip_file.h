// Zip files with stored and deflated entries, below 4 GiB.
#pragma once

#include "standin/reader/container.h"

#include <span>

namespace standin {

bool StartsLikeZipFile(std::span<const std::uint8_t> file);

class ZipFile final : public Container {
public:
    /// Without entries.
    ZipFile() = default;
    /// Checks every offset and size of the directory against the file.
    explicit ZipFile(CByteArray file);
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    bool HasStorage(const std::string& path) override;
    std::vector<std::string> RootStorageNames() override;
    std::optional<CByteArray> ReadStream(const std::string& path) override;

    bool IsWritable() const override { return true; }
    /// All other entries are copied byte for byte, also those that cannot be read here.
    std::optional<CByteArray> FileWith(const Streams& streams) const override;

private:
    using Bytes = std::span<const std::uint8_t>;

    struct Entry {
        std::string_view name;
        Bytes directoryRecord;
        Bytes localRecord; ///< The header, the data and the descriptor after them.
        Bytes data;
    };

    Entry ReadEntry(Bytes directory) const;

    CByteArray m_file;
    std::vector<Entry> m_entries;
    Bytes m_comment;
};

} // namespace standin
