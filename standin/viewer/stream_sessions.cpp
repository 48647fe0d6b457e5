// The model's stream is the tree of the model segment, and nothing else of the viewer's state.
#include "platform/viewer/stream_sessions.h"

#include "platform/viewer/document.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"
#include "standin/graphics/graphics_kit.h"

namespace {

// Runs the step with the model's segment open in the current kit, and passes on its status.
// Without a model key it returns Error, having neither opened a segment nor run the step.
TK_Status InModelSegment(EDocument& document, const auto& step)
{
    const SceneKey model = document.GetHoopsModel()->GetModelSegmentKey();
    if (model == kNoKey)
        return TK_Status::Error;

    standin::GraphicsKit& kit = standin::GraphicsKit::Current();
    kit.OpenSegmentByKey(model);
    const auto close = [](standin::GraphicsKit* open) { open->CloseSegment(); };
    // Used for its deleter alone, which closes the segment and deletes nothing. It comes after the
    // opening, so there is something to close, and it also acts when the step throws.
    const std::unique_ptr<standin::GraphicsKit, decltype(close)> closer(&kit);
    return step();
}

} // namespace

EFileWriter_Vantix_Stream_Session::EFileWriter_Vantix_Stream_Session(EDocument& document, bool /*reserved*/,
                                                                     std::size_t blockSize)
    : m_document(document), m_buffer(blockSize)
{}

TK_Status EFileWriter_Vantix_Stream_Session::GetNextBuffer(std::span<const std::uint8_t>& block)
{
    // Stays 0 if the step is never run, so that an Error for want of a key comes with an empty
    // block.
    std::size_t length = 0;
    const TK_Status status =
        InModelSegment(m_document, [&] { return m_toolkit.GenerateBuffer(m_buffer, length); });
    // The block is a view into m_buffer, not a copy. The caller has to use it up before the next
    // call writes over it.
    block = std::span(m_buffer).first(length);
    return status;
}

EFileReader_Vantix_Stream_Session::EFileReader_Vantix_Stream_Session(EDocument& document, bool /*reserved*/)
    : m_document(document)
{}

TK_Status EFileReader_Vantix_Stream_Session::ParseBuffer(std::span<const std::uint8_t> block)
{
    const TK_Status status = InModelSegment(m_document, [&] { return m_toolkit.ParseBuffer(block); });
    // Touches the view only once the stream is complete; the blocks before that leave the flag
    // alone, and a document without a view is accepted.
    if (HoopsView* view = m_document.GetHoopsView(); view && status == TK_Status::Complete)
        view->SetAutoLoadMarkupFromQXFiles(true);
    return status;
}
