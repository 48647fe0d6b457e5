/*
 * Reads and writes a user-data record as a state machine that can stop at a block's end and
 * resume. Read and Write repeat single steps until the stage is Finished or a status is not
 * normal. Advance leaves the stage alone on such a status, so the next call takes up the same
 * field. A record with another tag goes through ForeignData instead of Version, and both ways meet
 * at StopByte.
 */
#include "markup/streams/user_data_handler.h"

#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <algorithm>
#include <array>

namespace {

// A block may end after any field, so the handler remembers which one is next.
enum Stage { Finished = -1, Start = 0, Opcode, Length, Tag, Version, ForeignData, StopByte };

constexpr std::int32_t kFieldSize = sizeof(std::int32_t);
// The tag, the version and, unlike the standard layout, the stop byte.
constexpr std::int32_t kRecordLength = kFieldSize + kFieldSize + 1;
// A record of this length has our layout, whatever its tag.
constexpr std::int32_t kAnyTagLength = 1;
// Bounds the local buffer, since the length to skip comes from the stream.
constexpr std::int32_t kMostSkippedAtOnce = 256;

} // namespace

TK_Status MarkupUserDataHandler::Read(BStreamFileToolkit& toolkit)
{
    m_view.GetHoopsModel()->markupRecordFlag = false;
    TK_Status status = ReadStep(toolkit);
    while (status == TK_Status::Normal && m_stage != Finished)
        status = ReadStep(toolkit);
    return status;
}

TK_Status MarkupUserDataHandler::ReadStep(BStreamFileToolkit& toolkit)
{
    // Start goes straight to the length, so Opcode and Length are stages of writing only and an
    // error here.
    switch (m_stage) {
    case Start:
        return ReadLength(toolkit);
    case Tag:
        return ReadTag(toolkit);
    case Version:
        return Advance(GetData(toolkit, m_version), StopByte);
    case ForeignData:
        return SkipForeignData(toolkit);
    case StopByte:
        return ReadStopByte(toolkit);
    default:
        return TK_Status::Error;
    }
}

TK_Status MarkupUserDataHandler::ReadLength(BStreamFileToolkit& toolkit)
{
    if (const TK_Status status = GetData(toolkit, m_length); status != TK_Status::Normal)
        return status;
    if (m_length < 0)
        return toolkit.Error();

    // Length 0 ends the record without a stop byte, 1 is read in our layout, and 2 or 3 cannot
    // hold a tag and is skipped whole. From 4 on the tag decides.
    const bool hasTag = m_length >= kFieldSize || m_length == kAnyTagLength;
    m_stage = m_length == 0 ? Finished : hasTag ? Tag : ForeignData;
    return TK_Status::Normal;
}

TK_Status MarkupUserDataHandler::ReadTag(BStreamFileToolkit& toolkit)
{
    const TK_Status status = GetData(toolkit, m_tag);
    if (status != TK_Status::Normal || m_tag == kTag || m_length == kAnyTagLength)
        return Advance(status, Version);
    // Taken off only once the tag has arrived, or a resumed read would subtract it twice. A
    // foreign length of 10 leaves 6 to skip.
    m_length -= kFieldSize;
    return Advance(status, ForeignData);
}

TK_Status MarkupUserDataHandler::SkipForeignData(BStreamFileToolkit& toolkit)
{
    std::array<std::uint8_t, kMostSkippedAtOnce> skipped{};
    // A remainder of 600 goes in steps of 256, 256 and 88. It shrinks only after a normal status,
    // so a resumed step asks for the same count.
    const std::int32_t count = std::min(m_length, kMostSkippedAtOnce);
    const TK_Status status = GetData(toolkit, std::span(skipped).first(static_cast<std::size_t>(count)));
    if (status == TK_Status::Normal)
        m_length -= count;
    return Advance(status, m_length > 0 ? ForeignData : StopByte);
}

TK_Status MarkupUserDataHandler::ReadStopByte(BStreamFileToolkit& toolkit)
{
    std::uint8_t stopByte = 0;
    if (const TK_Status status = GetData(toolkit, stopByte); status != TK_Status::Normal)
        return status;
    if (stopByte != kStopByte)
        return toolkit.Error();

    m_stage = Finished;
    // Version 3 sets the flag and ends in an error, while 2 or lower passes.
    m_readLaterVersion = m_version > kVersion;
    return m_readLaterVersion ? TK_Status::Error : TK_Status::Normal;
}

TK_Status MarkupUserDataHandler::Write(BStreamFileToolkit& toolkit)
{
    TK_Status status = WriteStep(toolkit);
    while (status == TK_Status::Normal && m_stage != Finished)
        status = WriteStep(toolkit);
    return status;
}

TK_Status MarkupUserDataHandler::WriteStep(BStreamFileToolkit& toolkit)
{
    switch (m_stage) {
    case Start:
        return Advance(TK_Status::Normal, Opcode);
    case Opcode:
        return Advance(PutData(toolkit, kOpcode), Length);
    case Length:
        return Advance(PutData(toolkit, kRecordLength), Tag);
    case Tag:
        return Advance(PutData(toolkit, m_tag), Version);
    case Version:
        return Advance(PutData(toolkit, m_version), StopByte);
    case StopByte:
        return Advance(PutData(toolkit, kStopByte), Finished);
    default:
        return TK_Status::Error;
    }
}

TK_Status MarkupUserDataHandler::Advance(TK_Status status, int nextStage)
{
    if (status == TK_Status::Normal)
        m_stage = nextStage;
    return status;
}
