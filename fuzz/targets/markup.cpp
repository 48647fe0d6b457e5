// A markup stream: loaded into a document, saved into it again, and loaded from what was saved.
#include "fuzz/support/target.h"
#include "fuzz/support/watched_viewer.h"
#include "markup/streams/later_version.h"
#include "standin/reader/packing.h"
#include "tests/support/folders.h"

#include <cstring>
#include <random>

namespace {

// The configOrder numbers are keys into configNamesByIndex: 0 leads to Default and 1 to Long.
constexpr std::string_view kPart = R"({"partData": {}, "activeConfigName": "Default", "configOrder": [0, 1],
    "configNamesByIndex": {"0": "Default", "1": "Long"}, "configurations": [{"name": "Default"}, {"name": "Long"}]})";
constexpr std::string_view kDrawing = R"({"drawingData": {"sheets": [{}, {}]}})";

// docs/markup.md gives the records.
constexpr std::size_t kNumberSize = sizeof(std::uint32_t);
// One byte, then a four-byte count: five bytes, so a record's fields begin at offset 5.
constexpr std::size_t kRecordHeadSize = 1 + kNumberSize;

// Copies the bytes out, since a number may lie at an offset that is not aligned. The caller sees
// to it that four bytes are there: a short copy would leave the rest zero, and an offset past the
// end throws.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t number = 0;
    bytes.copy(reinterpret_cast<char*>(&number), kNumberSize, offset);
    return number;
}

/// Whether the number at the offset counts the bytes that follow it.
bool CountsTheRest(std::string_view record, std::size_t offset)
{
    // In a record of 20 bytes, the number at offset 5 must be 11, which is 20 - 5 - 4.
    return NumberAt(record, offset) == record.size() - offset - kNumberSize;
}

// Cuts the stream by the counts in the heads. substr stops at the stream's end, so a last record
// with too large a count takes what is left. Fewer than five bytes at the end are dropped.
std::vector<std::string> RecordsOf(std::string_view stream)
{
    std::vector<std::string> records;
    while (stream.size() >= kRecordHeadSize) {
        records.emplace_back(stream.substr(0, kRecordHeadSize + NumberAt(stream, 1)));
        stream.remove_prefix(records.back().size());
    }
    return records;
}

// Changes the end of a record, from its fields or from its last text on, and keeps the counts true.
void MutateRecord(std::string& record, bool textOnly)
{
    // The record's own count at offset 1 is in the list from the start, so back() below has
    // something to give.
    std::vector<std::size_t> counts{1};
    // A number that happens to equal the bytes after it is taken for a text's count too. At least
    // one byte must follow, so an empty last text is not found.
    for (std::size_t offset = kRecordHeadSize; textOnly && offset + kNumberSize < record.size(); ++offset) {
        if (CountsTheRest(record, offset))
            counts.push_back(offset);
    }
    const std::size_t start = counts.back() + kNumberSize;
    std::string end = record.substr(start);
    MutateBytes(end);
    record.replace(start, std::string::npos, end);
    // Each count runs to the record's end, so they can be set only after the end is replaced. If
    // the counts at 1 and 5 were 15 and 11 and the end grew by 3 bytes, they become 18 and 14.
    for (const std::size_t offset : counts) {
        const auto count = static_cast<std::uint32_t>(record.size() - offset - kNumberSize);
        std::memcpy(&record[offset], &count, kNumberSize);
    }
}

void LoadSaveAndLoad(std::string_view displayLists, const char* streamName, const CByteArray& stream)
{
    const EString path =
        WriteDocumentFile({{standin::kDisplayListsStream, Bytes(displayLists)}, {streamName, stream}});
    WatchedViewer viewer;
    standin::Document* document = viewer.Open(path);
    Expect(document, "the markup has spoilt the import");
    // A stream may be shorter than a block, and first() must not be asked for more than there is.
    const bool isLater = IsOfLaterVersion(*document->GetHoopsView(),
                                          std::span(stream).first(std::min(stream.size(), kStreamBlockSize)));
    // A save has to succeed unless the stream is of a later version, and then it has to be
    // refused. Either mismatch fails.
    Expect(viewer.Save(path, *document) != isLater, "the save was wrongly made or refused");
    Expect(viewer.Open(path), "the saved markup has spoilt the import");
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CByteArray stream(data, data + size);
    LoadSaveAndLoad(kPart, "Contents/VantixMarkup", stream);
    LoadSaveAndLoad(kDrawing, "Contents/VantixStamps", stream);
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    std::minstd_rand random(seed);
    std::vector<std::string> records = RecordsOf(TextOf(data, size));
    // One time in five the bytes are changed without regard to records, as is an input too short
    // to hold one.
    if (records.empty() || random() % 5 == 0)
        return LLVMFuzzerMutate(data, size, room);

    std::string& record = records[random() % records.size()];
    switch (random() % 5) {
    case 0:
        // An empty record adds nothing when the stream is joined again, so this drops it.
        record.clear();
        break;
    case 1:
        record += records[random() % records.size()];
        break;
    default:
        MutateRecord(record, random() % 2 == 0);
    }
    std::string stream;
    for (const std::string& each : records)
        stream += each;
    return Deliver(stream, data, room);
}
