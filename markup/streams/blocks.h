// The viewer's streams pass between the scene and a document block by block, whatever the storage is.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/graphics/stream_toolkit.h"

#include <functional>

constexpr std::size_t kStreamBlockSize = 32768;

using Block = std::span<const std::uint8_t>;
/// Fills what it can of the buffer and says how much that is; nothing at the end of the stream.
using BlockSource = std::function<std::size_t(std::span<std::uint8_t> buffer)>;
/// False when the block could not be stored.
using BlockSink = std::function<bool(Block block)>;

BlockSink AppendTo(CByteArray& bytes);

/// The status that ended the parse: Complete, LaterVersion or Error. A stream that ends before the parser is
/// content is an error too.
TK_Status ParseBlocks(const BlockSource& source, const std::function<TK_Status(Block)>& parse);
/// True when every block up to the last was generated and stored.
bool WriteBlocks(const std::function<TK_Status(Block&)>& generate, const BlockSink& sink);
