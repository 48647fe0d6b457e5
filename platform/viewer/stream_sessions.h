// The viewer writes a document's whole model as a stream, and reads it back, a block at a time.
//
// The flag of both sessions means something to the viewer alone.
#pragma once

#include "platform/graphics/stream_toolkit.h"

#include <vector>

class EDocument;

class EFileWriter_Vantix_Stream_Session {
public:
    EFileWriter_Vantix_Stream_Session(EDocument& document, bool reserved, std::size_t blockSize);

    /// The block lasts until the next call. The last one comes with the status Complete.
    TK_Status GetNextBuffer(std::span<const std::uint8_t>& block);

private:
    EDocument& m_document;
    HStreamFileToolkit m_toolkit;
    std::vector<std::uint8_t> m_buffer;
};

class EFileReader_Vantix_Stream_Session {
public:
    EFileReader_Vantix_Stream_Session(EDocument& document, bool reserved);

    /// Once the model is complete, the viewer marks its view to load markup from CAD files.
    TK_Status ParseBuffer(std::span<const std::uint8_t> block);

private:
    EDocument& m_document;
    HStreamFileToolkit m_toolkit;
};
