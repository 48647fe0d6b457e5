// Cuts the records into blocks and puts them together again, and gives the handlers their turns.
#include "platform/graphics/stream_toolkit.h"

#include "standin/graphics/graphics_kit.h"
#include "standin/graphics/stream/tree_reader.h"
#include "standin/graphics/stream/tree_writer.h"

#include <algorithm>
#include <utility>

using namespace standin;

// Serves both directions with one buffer whose unread part starts at position. When reading,
// ParseBuffer appends blocks at the end and records are taken off the front; when writing, records
// are appended and GenerateBuffer takes blocks off the front.
struct BStreamFileToolkit::State {
    std::span<const std::uint8_t> Unread() const { return std::span(bytes).subspan(position); }
    bool BlockIsFull() const { return Unread().size() >= blockSize; }
    void DropWhatWasRead();

    TK_Status ReadRecord(BStreamFileToolkit& toolkit);
    TK_Status ReadOwnRecord();
    TK_Status WriteRecords(BStreamFileToolkit& toolkit);
    TK_Status Put(const auto& value);

    std::map<std::uint8_t, std::unique_ptr<BBaseOpcodeHandler>> handlers;
    std::unique_ptr<BBaseOpcodeHandler> prewalkHandler; ///< Until it has written its record.
    int targetVersion = kStreamVersion;

    std::vector<std::uint8_t> bytes; ///< On their way from the blocks to the records, or the other way.
    std::size_t position = 0;
    std::size_t blockSize = 0;
    TK_Status failure = TK_Status::Normal; ///< Once the stream has failed, how.

    std::optional<TreeReader> reader;
    BBaseOpcodeHandler* readingHandler = nullptr; ///< The one that is in the middle of a record.
    std::optional<TreeWriter> writer;
};

// With 100 bytes held, a position of 51 moves the other 49 to the front and starts again at 0,
// while a position of 50 leaves everything where it is.
void BStreamFileToolkit::State::DropWhatWasRead()
{
    // Only when that frees more than it moves, so that a large record is not moved once for every block.
    if (position > bytes.size() / 2)
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::exchange(position, 0)));
}

// A handler set for the next opcode byte goes before the toolkit's own reading of that record.
// With no unread bytes the call falls through to ReadOwnRecord, which answers Pending.
TK_Status BStreamFileToolkit::State::ReadRecord(BStreamFileToolkit& toolkit)
{
    if (!readingHandler) {
        const auto handler = Unread().empty() ? handlers.end() : handlers.find(Unread().front());
        if (handler == handlers.end())
            return ReadOwnRecord();
        readingHandler = handler->second.get();
        // The opcode is taken off here, so the handler's Read starts with the byte after it.
        ++position;
    }

    // On Pending, readingHandler stays set, so the next block goes on in the same handler and its
    // first byte is not mistaken for an opcode.
    if (const TK_Status status = readingHandler->Read(toolkit); status != TK_Status::Normal)
        return status;
    const TK_Status status = readingHandler->Execute(toolkit);
    // Runs whatever Execute returned, so that the handler meets its next record from the first
    // stage.
    std::exchange(readingHandler, nullptr)->Reset();
    return status;
}

TK_Status BStreamFileToolkit::State::ReadOwnRecord()
{
    Opcode opcode{};
    std::uint32_t size = 0;
    constexpr std::size_t kHeadSize = sizeof opcode + sizeof size;
    // Nothing is taken until the whole record is there, as head works on its own view and position
    // moves only at the end. A record with 20 bytes of fields needs 25 unread bytes; with 24 the
    // call answers Pending and later starts again at the opcode.
    if (Unread().size() < kHeadSize)
        return TK_Status::Pending;
    FieldReader head(Unread());
    head(opcode, size);
    // Checked before waiting for the fields, or a damaged size would have the toolkit gather
    // blocks for a record that never ends.
    RequireOfStream(size <= kLargestRecord, "a record that is too large");
    if (Unread().size() < kHeadSize + size)
        return TK_Status::Pending;

    reader->Read(opcode, Unread().subspan(kHeadSize, size));
    position += kHeadSize + size;
    return TK_Status::Normal;
}

TK_Status BStreamFileToolkit::State::WriteRecords(BStreamFileToolkit& toolkit)
{
    // Happens once, on the first block. The header goes into the buffer before the prewalk
    // handler's turn, so the handler's record follows it.
    if (!writer) {
        writer.emplace(GraphicsKit::Current().Tree(), GraphicsKit::Current().Open());
        WriteHeader(bytes, targetVersion);
        if (prewalkHandler && prewalkHandler->Interpret(toolkit) != TK_Status::Normal)
            return TK_Status::Error;
    }
    // Write is called again for each block until it answers Normal. No segment is written before
    // that.
    if (prewalkHandler) {
        if (const TK_Status status = prewalkHandler->Write(toolkit); status != TK_Status::Normal)
            return status;
        prewalkHandler.reset();
    }
    // A segment is written whole even if it overshoots the block. With blocks of 4096 and 10000
    // bytes waiting, this call hands out 4096, the next one writes nothing new and hands out 4096,
    // and the one after finds 1808 left and writes on.
    while (!writer->IsDone() && !BlockIsFull())
        writer->WriteNext(bytes);
    return TK_Status::Normal;
}

TK_Status BStreamFileToolkit::State::Put(const auto& value)
{
    // Tested before the value is written, so Pending means that none of it was put and the handler
    // has to put the same value again.
    if (BlockIsFull())
        return TK_Status::Pending;
    FieldWriter fields(bytes);
    fields(value);
    return TK_Status::Normal;
}

BStreamFileToolkit::BStreamFileToolkit() : m_state(std::make_unique<State>()) {}
BStreamFileToolkit::~BStreamFileToolkit() = default;

void BStreamFileToolkit::SetOpcodeHandler(std::uint8_t opcode, std::unique_ptr<BBaseOpcodeHandler> handler)
{
    m_state->handlers[opcode] = std::move(handler);
}

// Has to be called before the first GenerateBuffer, which is where Interpret gets its turn.
void BStreamFileToolkit::SetPrewalkHandler(std::unique_ptr<BBaseOpcodeHandler> handler)
{
    m_state->prewalkHandler = std::move(handler);
}

// Changes only the number in the header, not how the records are written, and has no effect once
// the header is out.
void BStreamFileToolkit::SetTargetVersion(int version) { m_state->targetVersion = version; }

TK_Status BStreamFileToolkit::Error()
{
    // Kept for good: later calls of ParseBuffer and GenerateBuffer fail without touching the
    // stream.
    m_state->failure = TK_Status::Error;
    return TK_Status::Error;
}

TK_Status BStreamFileToolkit::ParseBuffer(std::span<const std::uint8_t> block)
{
    State& state = *m_state;
    if (!state.reader)
        state.reader.emplace(GraphicsKit::Current().Tree(), GraphicsKit::Current().Open());
    state.DropWhatWasRead();
    state.bytes.insert(state.bytes.end(), block.begin(), block.end());

    try {
        TK_Status status = state.failure;
        // Normal means that one record is finished and the next may be tried. The loop ends on
        // Pending when the bytes run out, on Complete after the End record, or on a failure,
        // including one kept from an earlier block.
        while (status == TK_Status::Normal)
            status = state.reader->IsDone() ? TK_Status::Complete : state.ReadRecord(*this);
        return status == TK_Status::Error ? Error() : status;
    } catch (const LaterStreamVersion&) {
        // This clause has to stand before the one for GraphicsError, its base class, which would
        // otherwise catch it and report a plain error.
        return state.failure = TK_Status::LaterVersion;
    } catch (const GraphicsError&) {
        return Error();
    }
}

TK_Status HStreamFileToolkit::GenerateBuffer(std::span<std::uint8_t> buffer, std::size_t& length)
{
    State& state = *m_state;
    state.DropWhatWasRead();
    state.blockSize = buffer.size();
    length = 0;
    try {
        // A Pending from the prewalk handler is no failure; what is in the buffer so far is still
        // handed out.
        if (state.failure != TK_Status::Normal || state.WriteRecords(*this) == TK_Status::Error)
            return Error();
    } catch (const GraphicsError&) {
        return Error();
    }

    length = std::min(buffer.size(), state.Unread().size());
    std::ranges::copy(state.Unread().first(length), buffer.begin());
    state.position += length;
    // The writer may be done while bytes of its last records still wait, so both are asked. The
    // writer exists here, since WriteRecords makes it and failures have already returned.
    return state.writer->IsDone() && state.Unread().empty() ? TK_Status::Complete : TK_Status::Pending;
}

void BBaseOpcodeHandler::Reset() { m_stage = 0; }

TK_Status BBaseOpcodeHandler::GetData(BStreamFileToolkit& toolkit, std::span<std::uint8_t> bytes)
{
    auto& state = *toolkit.m_state;
    // All or nothing: on Pending no byte is taken, so a handler can ask for the same field again
    // when the next block has come.
    if (state.Unread().size() < bytes.size())
        return TK_Status::Pending;
    std::ranges::copy(state.Unread().first(bytes.size()), bytes.begin());
    state.position += bytes.size();
    return TK_Status::Normal;
}

TK_Status BBaseOpcodeHandler::GetData(BStreamFileToolkit& toolkit, std::uint8_t& value)
{
    return GetData(toolkit, std::span(&value, 1));
}

TK_Status BBaseOpcodeHandler::GetData(BStreamFileToolkit& toolkit, std::int32_t& value)
{
    return GetData(toolkit, std::span(reinterpret_cast<std::uint8_t*>(&value), sizeof value));
}

TK_Status BBaseOpcodeHandler::PutData(BStreamFileToolkit& toolkit, std::uint8_t value)
{
    return toolkit.m_state->Put(value);
}

TK_Status BBaseOpcodeHandler::PutData(BStreamFileToolkit& toolkit, std::int32_t value)
{
    return toolkit.m_state->Put(value);
}
