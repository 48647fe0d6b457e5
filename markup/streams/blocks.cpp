/*
 * Pumps stream data between callbacks one block at a time, stopping at the first failure or final
 * status.
 */
#include "markup/streams/blocks.h"

BlockSink AppendTo(CByteArray& bytes)
{
    // Holds only a reference, so the array must outlive the sink and stay where it is.
    return [&bytes](Block block) {
        bytes.insert(bytes.end(), block.begin(), block.end());
        return true;
    };
}

TK_Status ParseBlocks(const BlockSource& source, const std::function<TK_Status(Block)>& parse)
{
    CByteArray buffer(kStreamBlockSize);
    while (const std::size_t length = source(buffer)) {
        // After a short read, bytes of the previous block remain beyond length.
        const TK_Status status = parse(std::span(buffer).first(length));
        if (status != TK_Status::Normal && status != TK_Status::Pending)
            return status;
    }
    return TK_Status::Error;
}

bool WriteBlocks(const std::function<TK_Status(Block&)>& generate, const BlockSink& sink)
{
    for (TK_Status status = TK_Status::Normal; status != TK_Status::Complete;) {
        Block block;
        status = generate(block);
        // Stored before the loop tests for Complete, so the last block is kept too.
        if (status == TK_Status::Error || !sink(block))
            return false;
    }
    return true;
}
