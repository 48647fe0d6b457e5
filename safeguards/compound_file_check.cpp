#include "safeguards/compound_file_check.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace {

using Sector = std::uint32_t;
using Chain = std::vector<Sector>;

constexpr std::uint64_t kSignature = 0xE11AB1A1E011CFD0;
constexpr Sector kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kSmallSectorShift = 9, kLargeSectorShift = 12, kMiniSectorShift = 6;
constexpr std::uint32_t kMiniStreamLimit = 4096;

struct Header {
    std::uint64_t signature;
    std::uint8_t classAndVersion[22];
    std::uint16_t sectorShift;
    std::uint16_t miniSectorShift;
    std::uint8_t unused[10];
    std::uint32_t tableSectorCount;
    Sector directoryStart;
    std::uint32_t transaction;
    std::uint32_t miniStreamLimit;
    Sector miniTableStart;
    std::uint32_t miniTableSectorCount;
    Sector listStart; // Of the list of the table's sectors, where that outgrows the header.
    std::uint32_t listSectorCount;
    Sector tableSectors[109];
};
static_assert(sizeof(Header) == 512);

enum class EntryType : std::uint8_t { Storage = 1, Stream = 2, Root = 5 };

struct Entry {
    char16_t name[32];
    std::uint16_t nameSize;
    EntryType type;
    std::uint8_t color;
    std::uint32_t left, right, child;
    std::uint8_t classAndTimes[36];
    Sector start;
    std::uint64_t size;
};
static_assert(sizeof(Entry) == 128);

struct Unsound {};

void Require(bool condition)
{
    if (!condition)
        throw Unsound();
}

/// Sectors of one size, each of which can be claimed once.
class Sectors {
public:
    Sectors(std::uint64_t bytes, std::uint32_t shift)
        : m_bytes(bytes), m_shift(shift), m_claimed(CountFor(bytes))
    {}

    void Claim(Sector sector)
    {
        Require(sector < m_claimed.size() && !m_claimed[sector]);
        m_claimed[sector] = true;
    }

    Chain ClaimChain(Sector start, std::uint64_t leastBytes = 0)
    {
        Chain chain;
        for (Sector sector = start; sector != kEndOfChain; sector = next[sector]) {
            Claim(sector);
            Require(sector < next.size());
            chain.push_back(sector);

            // The last sector may be short, but only of bytes that the stream has no use for.
            const std::uint64_t used = std::min(leastBytes, std::uint64_t{1} << m_shift);
            Require((std::uint64_t{sector} << m_shift) + used <= m_bytes);
            leastBytes -= used;
        }
        Require(leastBytes == 0);
        return chain;
    }

    std::vector<Sector> next;

private:
    std::uint64_t CountFor(std::uint64_t bytes) const
    {
        return bytes == 0 ? 0 : ((bytes - 1) >> m_shift) + 1;
    }

    std::uint64_t m_bytes;
    std::uint32_t m_shift;
    std::vector<bool> m_claimed;
};

class Check {
public:
    Check(std::istream& file, std::uint64_t fileSize, const Header& header)
        : m_file(file), m_header(header), m_sectors(fileSize - SectorSize(), header.sectorShift)
    {}

    void Run()
    {
        ReadTable();
        const std::vector<Entry> entries = Read<Entry>(m_sectors.ClaimChain(m_header.directoryStart));
        Require(!entries.empty() && entries[0].type == EntryType::Root);

        // Small streams lie in sectors of their own, which make up the root's stream.
        const Entry& root = entries[0];
        m_sectors.ClaimChain(root.start, SizeOf(root));
        Sectors miniSectors(SizeOf(root), kMiniSectorShift);
        miniSectors.next = Read<Sector>(m_sectors.ClaimChain(m_header.miniTableStart));

        for (const Entry* entry : StreamsIn(entries)) {
            if (const std::uint64_t size = SizeOf(*entry); size > 0)
                (size < kMiniStreamLimit ? miniSectors : m_sectors).ClaimChain(entry->start, size);
        }
    }

private:
    std::uint32_t SectorSize() const { return 1U << m_header.sectorShift; }

    // The older version leaves the high half of a size undefined.
    std::uint64_t SizeOf(const Entry& entry) const
    {
        return m_header.sectorShift == kSmallSectorShift ? static_cast<std::uint32_t>(entry.size)
                                                         : entry.size;
    }

    template <class Record>
    std::vector<Record> Read(const Chain& chain)
    {
        std::vector<Record> records(chain.size() * (SectorSize() / sizeof(Record)));
        auto* bytes = reinterpret_cast<char*>(records.data());
        for (const Sector sector : chain) {
            m_file.seekg((std::streamoff{sector} + 1) * SectorSize());
            Require(m_file.read(bytes, SectorSize()).good());
            bytes += SectorSize();
        }
        return records;
    }

    void ReadTable()
    {
        Chain listSectors;
        Chain tableSectors(std::begin(m_header.tableSectors), std::end(m_header.tableSectors));
        for (Sector sector = m_header.listStart; listSectors.size() < m_header.listSectorCount;) {
            m_sectors.Claim(listSectors.emplace_back(sector));
            const Chain more = Read<Sector>({sector});
            tableSectors.insert(tableSectors.end(), more.begin(), more.end() - 1);
            sector = more.back();
        }
        Require(m_header.tableSectorCount <= tableSectors.size());
        tableSectors.resize(m_header.tableSectorCount);
        for (const Sector sector : tableSectors)
            m_sectors.Claim(sector);
        m_sectors.next = Read<Sector>(tableSectors);

        // A save would hand out a sector that the table calls free.
        const auto isReserved = [&](Sector s) {
            return s < m_sectors.next.size() && m_sectors.next[s] != kNone;
        };
        Require(std::ranges::all_of(tableSectors, isReserved) &&
                std::ranges::all_of(listSectors, isReserved));
    }

    static std::vector<const Entry*> StreamsIn(std::span<const Entry> entries)
    {
        std::vector<const Entry*> streams;
        std::vector<bool> seen(entries.size());
        for (std::vector<std::uint32_t> waiting{0}; !waiting.empty();) {
            const std::uint32_t index = waiting.back();
            waiting.pop_back();
            if (index == kNone)
                continue;
            Require(index < entries.size() && !seen[index]);
            seen[index] = true;

            const Entry& entry = entries[index];
            Require(index == 0 || entry.type == EntryType::Storage || entry.type == EntryType::Stream);
            Require(entry.nameSize > 0 && entry.nameSize <= sizeof entry.name &&
                    std::ranges::count(entry.name, u'\0') > 0);
            waiting.insert(waiting.end(), {entry.left, entry.right, entry.child});
            if (entry.type == EntryType::Stream)
                streams.push_back(&entry);
        }
        return streams;
    }

    std::istream& m_file;
    const Header& m_header;
    Sectors m_sectors;
};

} // namespace

bool IsSoundCompoundFile(std::istream& file)
{
    try {
        Header header{};
        Require(file.read(reinterpret_cast<char*>(&header), sizeof header).good());
        Require(header.signature == kSignature && header.miniSectorShift == kMiniSectorShift &&
                header.miniStreamLimit == kMiniStreamLimit);
        Require(header.sectorShift == kSmallSectorShift || header.sectorShift == kLargeSectorShift);
        const std::streamoff size = file.seekg(0, std::ios::end).tellg();
        Require(size > std::streamoff{1} << header.sectorShift);

        Check(file, static_cast<std::uint64_t>(size), header).Run();
        return true;
    } catch (const Unsound&) {
        return false;
    }
}

bool IsSoundCompoundFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return IsSoundCompoundFile(file);
}
