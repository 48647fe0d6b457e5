/*
 * Reads zip files held in memory and builds new ones. The constructor finds the end record, walks
 * the directory and notes for each entry where its records and data lie, all as views into the
 * file's bytes. ReadStream unpacks an entry on demand and checks it against the directory.
 * FileWith makes a new file: untouched entries are copied in their packed form, and the given
 * streams are compressed and added. Reading goes through Slice and Get, which raise when a record
 * claims more than there is.
 */
#include "standin/reader/zip_file.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

namespace standin {
namespace {

using Bytes = std::span<const std::uint8_t>;

/// A little-endian number in a record.
struct Field {
    // Counted from the record's first byte, its signature included.
    std::size_t offset;
    std::size_t size;
};

constexpr Field kSignature{0, 4};

namespace local {
constexpr std::uint32_t kMagic = 0x04034B50;
// The fixed part; the name, the extra field and the data follow it.
constexpr std::size_t kSize = 30;
constexpr Field kNameLength{26, 2}, kExtraLength{28, 2};
} // namespace local

namespace descriptor {
constexpr std::uint32_t kMagic = 0x08074B50; // Optional, and not counted in the size.
// Three numbers of four bytes: the checksum, the packed size and the plain size.
constexpr std::size_t kSize = 12;
} // namespace descriptor

namespace central {
constexpr std::uint32_t kMagic = 0x02014B50;
constexpr std::size_t kSize = 46;
constexpr Field kMadeBy{4, 2}, kNeeded{6, 2}, kFlags{8, 2}, kMethod{10, 2}, kDate{14, 2}, kChecksum{16, 4},
    kPackedSize{20, 4}, kPlainSize{24, 4}, kNameLength{28, 2}, kExtraLength{30, 2}, kCommentLength{32, 2},
    kLocalOffset{42, 4};
} // namespace central

namespace ending {
constexpr std::uint32_t kMagic = 0x06054B50;
constexpr std::size_t kSize = 22;
constexpr Field kEntriesOnDisk{8, 2}, kEntries{10, 2}, kDirectorySize{12, 4}, kDirectoryOffset{16, 4},
    kCommentLength{20, 2};
} // namespace ending

// Bits of the flags field: the data is encrypted, a descriptor follows the data, the name is in
// UTF-8.
constexpr std::uint32_t kEncrypted = 0x1, kHasDescriptor = 0x8, kUtf8Name = 0x800;
constexpr std::uint32_t kStored = 0, kDeflated = 8;
// Deflate cannot shrink data further than about 1032 to 1, so a greater claim must be false.
constexpr std::uint64_t kBestDeflateRatio = 1032;

[[noreturn]] void Damaged() { throw CFileException("the zip file is damaged"); }

Bytes Slice(Bytes bytes, std::size_t offset, std::size_t size)
{
    // Subtracts instead of adding offset and size, because the sum of two huge claims could wrap
    // around and look small.
    if (offset > bytes.size() || size > bytes.size() - offset)
        Damaged();
    return bytes.subspan(offset, size);
}

std::size_t Get(Bytes record, Field field)
{
    const Bytes bytes = Slice(record, field.offset, field.size);
    std::size_t value = 0;
    // The lowest byte comes first: the bytes 14 00 in hex give 20.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::size_t{bytes[i]} << (8 * i);
    return value;
}

void Set(std::span<std::uint8_t> record, Field field, std::size_t value)
{
    // Refuses a number that the field cannot hold. 70000 in two bytes leaves 1 after the shift by
    // 16 bits and raises. The limits on entries, name lengths and offsets in a written file rest
    // on this test.
    if (value >> (8 * field.size) != 0)
        throw CFileException("too much for a zip file");
    for (std::size_t i = 0; i < field.size; ++i)
        record[field.offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Append(CByteArray& to, const auto& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

std::size_t Checksum(Bytes bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

// Only a comment may follow the end record, and the record says how long that is.
Bytes FindEndRecord(Bytes file)
{
    // At most 22 + 65535 = 65557 bytes from the end, as the comment's length has two bytes.
    const std::size_t longest = std::min(file.size(), ending::kSize + UINT16_MAX);
    // Tries the shortest tail first. A signature that turns up by chance inside a comment is
    // passed over unless the length after it fits too. A file under 22 bytes never enters the loop
    // and counts as damaged.
    for (std::size_t size = ending::kSize; size <= longest; ++size) {
        const Bytes record = file.last(size);
        if (Get(record, kSignature) == ending::kMagic &&
            Get(record, ending::kCommentLength) == size - ending::kSize)
            return record;
    }
    Damaged();
}

// The stream points into both buffers, so they must outlive it, and the output must not be resized
// until zlib is done.
z_stream Between(Bytes input, CByteArray& output)
{
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    return stream;
}

CByteArray Inflate(Bytes packed, std::size_t plainSize)
{
    CByteArray plain(plainSize + 1); // zlib wants somewhere to write, even when there is nothing to.
    z_stream stream = Between(packed, plain);
    // The negative window size means bare deflate data without zlib's own header, which is what a
    // zip file holds. Everything is unpacked in one call, so data that would overrun the buffer
    // does not reach Z_STREAM_END and counts as damaged.
    const bool complete =
        inflateInit2(&stream, -MAX_WBITS) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!complete)
        Damaged();
    // Can be one byte more than was promised, thanks to the spare byte; ReadStream compares the
    // sizes and refuses that.
    plain.resize(stream.total_out);
    return plain;
}

CByteArray Deflate(Bytes plain)
{
    constexpr int kDefaultMemoryLevel = 8;
    // The bound covers even data that does not shrink, so a single call to deflate is enough.
    CByteArray packed(compressBound(static_cast<uLong>(plain.size())));
    z_stream stream = Between(plain, packed);
    const bool complete = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS,
                                       kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK &&
                          deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflateEnd(&stream);
    if (!complete)
        throw CFileException("a stream cannot be compressed");
    packed.resize(stream.total_out);
    return packed;
}

// Builds a file in two parts, the local records and the directory, and joins them in Finish.
// Finish must be the last call, as it moves the bytes out.
class ZipWriter {
public:
    void Copy(Bytes directoryRecord, Bytes localRecord)
    {
        Append(m_directory, directoryRecord);
        // The record gets the place where its local part is about to land, so this must come
        // before the local part is appended. If 100 bytes are written already, the offset is 100.
        Set(std::span(m_directory).last(directoryRecord.size()), central::kLocalOffset, m_file.size());
        Append(m_file, localRecord);
        ++m_entries;
    }

    void Add(std::string_view name, Bytes plain)
    {
        constexpr std::uint32_t kVersion20 = 20;
        constexpr std::uint32_t kFirstDay = 0x21; // 1980-01-01, so that equal content makes equal files.
        if (plain.size() > kMostStreamBytes)
            throw StreamTooLargeError();
        const CByteArray packed = Deflate(plain);

        CByteArray record(central::kSize);
        Set(record, kSignature, central::kMagic);
        Set(record, central::kMadeBy, kVersion20);
        Set(record, central::kNeeded, kVersion20);
        Set(record, central::kFlags, kUtf8Name);
        Set(record, central::kMethod, kDeflated);
        Set(record, central::kDate, kFirstDay);
        Set(record, central::kChecksum, Checksum(plain));
        Set(record, central::kPackedSize, packed.size());
        Set(record, central::kPlainSize, plain.size());
        Set(record, central::kNameLength, name.size());
        Append(record, name);

        // After its signature, a local header repeats a run of the directory record's fields.
        CByteArray localRecord(kSignature.size);
        Set(localRecord, kSignature, local::kMagic);
        // Takes the 26 bytes from offset 6 of the directory record, so that each field lands two
        // bytes earlier: the name length moves from 28 to 26, where local::kNameLength expects it.
        Append(localRecord, Slice(record, central::kNeeded.offset, local::kSize - kSignature.size));
        Append(localRecord, name);
        Append(localRecord, packed);
        Copy(record, localRecord);
    }

    CByteArray Finish(Bytes comment)
    {
        CByteArray record(ending::kSize);
        Set(record, kSignature, ending::kMagic);
        Set(record, ending::kEntriesOnDisk, m_entries);
        Set(record, ending::kEntries, m_entries);
        Set(record, ending::kDirectorySize, m_directory.size());
        // The directory comes right behind the local records, so the size before the appending is
        // its offset.
        Set(record, ending::kDirectoryOffset, m_file.size());
        Set(record, ending::kCommentLength, comment.size());
        Append(m_file, m_directory);
        Append(m_file, record);
        Append(m_file, comment);
        return std::move(m_file);
    }

private:
    CByteArray m_file;
    CByteArray m_directory;
    std::size_t m_entries = 0;
};

} // namespace

// An empty zip file has no local record and starts with its end record. The size is tested first
// because Get raises on fewer than four bytes.
bool StartsLikeZipFile(Bytes file)
{
    return file.size() >= kSignature.size &&
           (Get(file, kSignature) == local::kMagic || Get(file, kSignature) == ending::kMagic);
}

// The comment and the entries are views into m_file, so its bytes must not change or move while
// they are used.
ZipFile::ZipFile(CByteArray file) : m_file(std::move(file))
{
    const Bytes endRecord = FindEndRecord(m_file);
    m_comment = endRecord.subspan(ending::kSize);

    // The directory must lie wholly within the file, or Slice raises.
    Bytes directory =
        Slice(m_file, Get(endRecord, ending::kDirectoryOffset), Get(endRecord, ending::kDirectorySize));
    std::size_t claimed = 0;
    while (!directory.empty()) {
        const Entry& entry = m_entries.emplace_back(ReadEntry(directory));
        // A record is at least 46 bytes long, so the rest shrinks with every round and the loop
        // ends.
        directory = directory.subspan(entry.directoryRecord.size());
        claimed += entry.localRecord.size();
    }
    // Entries that share their bytes would multiply in a save.
    if (m_entries.size() != Get(endRecord, ending::kEntries) || claimed > m_file.size())
        Damaged();
}

// Reads the entry at the front of the directory. The records may have any length that they state,
// as long as it lies inside the bytes at hand.
ZipFile::Entry ZipFile::ReadEntry(Bytes directory) const
{
    const Bytes name = Slice(directory, central::kSize, Get(directory, central::kNameLength));
    const std::size_t recordSize = central::kSize + name.size() + Get(directory, central::kExtraLength) +
                                   Get(directory, central::kCommentLength);
    const std::size_t offset = Get(directory, central::kLocalOffset);
    // With an offset beyond the file the subtraction wraps, but Slice tests the offset first and
    // raises.
    const Bytes rest = Slice(m_file, offset, m_file.size() - offset);
    if (Get(directory, kSignature) != central::kMagic || Get(rest, kSignature) != local::kMagic)
        Damaged();

    // The local header has lengths of its own: its extra field may differ from the directory's, so
    // the directory's lengths would miss the start of the data.
    const std::size_t dataStart =
        local::kSize + Get(rest, local::kNameLength) + Get(rest, local::kExtraLength);
    // The packed size comes from the directory, because a local header may leave it at zero when a
    // descriptor follows the data.
    const Bytes data = Slice(rest, dataStart, Get(directory, central::kPackedSize));
    std::size_t localSize = dataStart + data.size();
    if (Get(directory, central::kFlags) & kHasDescriptor) {
        // The descriptor's signature is optional, so it is 16 bytes long with it and 12 without.
        // It belongs to the local record so that a copy keeps it.
        const bool hasSignature = Get(rest.subspan(localSize), kSignature) == descriptor::kMagic;
        localSize += descriptor::kSize + (hasSignature ? kSignature.size : 0);
    }
    return {.name = {reinterpret_cast<const char*>(name.data()), name.size()},
            .directoryRecord = Slice(directory, 0, recordSize),
            .localRecord = Slice(rest, 0, localSize),
            .data = data};
}

bool ZipFile::HasStorage(const std::string& path)
{
    // The slash makes the match end at a whole name: "A" finds "A/x" but not "AB/x".
    const std::string prefix = path + '/';
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.name.starts_with(prefix); });
}

// A name is repeated for each entry under it, so a storage with three streams appears three times.
// Entries at the root without a slash are left out.
std::vector<std::string> ZipFile::RootStorageNames()
{
    std::vector<std::string> names;
    for (const Entry& entry : m_entries) {
        if (const std::size_t slash = entry.name.find('/'); slash != std::string_view::npos)
            names.emplace_back(entry.name.substr(0, slash));
    }
    return names;
}

std::optional<CByteArray> ZipFile::ReadStream(const std::string& path)
{
    const auto entry = std::ranges::find(m_entries, path, &Entry::name);
    if (entry == m_entries.end())
        return std::nullopt;

    const Bytes record = entry->directoryRecord;
    const std::size_t method = Get(record, central::kMethod);
    const std::size_t size = Get(record, central::kPlainSize);
    // Runs before any memory is set aside for the plain bytes: ten packed bytes may claim 10320 at
    // most.
    if ((Get(record, central::kFlags) & kEncrypted) || (method != kStored && method != kDeflated) ||
        size > entry->data.size() * kBestDeflateRatio)
        Damaged();
    if (size > kMostStreamBytes)
        throw StreamTooLargeError();

    // Stored data is copied as it is, whatever size the record claims; the next test compares the
    // two.
    CByteArray plain =
        method == kStored ? CByteArray(entry->data.begin(), entry->data.end()) : Inflate(entry->data, size);
    if (plain.size() != size || Checksum(plain) != Get(record, central::kChecksum))
        Damaged();
    return plain;
}

// Gives nothing when a name, a size or the number of entries does not fit a zip file. This object
// stays as it was, so the caller can build again with other streams.
std::optional<CByteArray> ZipFile::FileWith(const Streams& streams) const
{
    try {
        ZipWriter writer;
        for (const Entry& entry : m_entries) {
            // An entry that is about to be replaced is left out, or its name would occur twice.
            // The others keep their packed bytes, dates and flags.
            if (!streams.contains(std::string(entry.name)))
                writer.Copy(entry.directoryRecord, entry.localRecord);
        }
        for (const auto& [path, bytes] : streams)
            writer.Add(path, bytes);
        return writer.Finish(m_comment);
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

} // namespace standin
