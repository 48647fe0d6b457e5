/*
 * Finds the markup and stamps streams in a compound file or a zip document and parses them into
 * the open model segment. Markup is loaded before stamps, and the flags that say whether a stream
 * was found pass from the one step to the other. Steps that follow a load also run after one that
 * stopped early, while the caller hears true only for a stream read to its end.
 */
#include "markup/streams/loading.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "markup/streams/compound_streams.h"
#include "markup/streams/layout.h"
#include "markup/streams/reassignment.h"
#include "markup/streams/stream_names.h"
#include "markup/streams/unread_markup.h"
#include "markup/streams/user_data_handler.h"
#include "markup/streams/zip_elements.h"
#include "platform/utilities/message_box.h"
#include "platform/viewer/document.h"
#include "platform/viewer/view.h"

#include <algorithm>

namespace {

constexpr int kOldMarkupNoticeId = 1;

// Incomplete is kept apart from Nothing because part of the stream may already be in the scene.
enum class Load { Nothing, Incomplete, Complete };

// Parses one stream into the model segment, which is open for as long as the parser lives. A stream of a
// later version stops at its head, before anything of it is in the scene, and a save reads that head again
// before it would replace the stream.
class MarkupParser {
public:
    explicit MarkupParser(EDocument& document) : m_model(document.GetHoopsModel()->GetModelSegmentKey())
    {
        m_toolkit.SetOpcodeHandler(TK_User_Data::kOpcode,
                                   std::make_unique<MarkupUserDataHandler>(*document.GetHoopsView()));
    }

    TK_Status operator()(Block block) { return m_toolkit.ParseBuffer(block); }

private:
    // Declared before the toolkit, so the segment opens first and closes only after the toolkit is
    // gone.
    SegmentScope m_model;
    HStreamFileToolkit m_toolkit;
};

Load LoadFromCompoundFile(const EString& path, const EString& name, EDocument& document, std::uint32_t& found)
{
    const BlockSource stream = OpenCompoundStream(path, name);
    if (!stream)
        return Load::Nothing;
    // Set before parsing, so a stream that breaks off halfway still counts as found.
    found = 1;
    MarkupParser parser(document);
    // Passed by reference, because the toolkit carries its state from one block to the next and
    // all blocks must reach the same parser.
    return ParseBlocks(stream, std::ref(parser)) == TK_Status::Complete ? Load::Complete : Load::Incomplete;
}

Load LoadFromZip(const EString& path, const EString& name, EDocument& document, std::uint32_t& found)
{
    const std::optional<CByteArray> stream = ReadZipElement(QXDLSTGOpenManger::Get(), path, name);
    if (stream)
        found = 1;
    // An element that is there but empty sets the flag and still counts as Nothing, since it
    // brought nothing into the scene.
    if (!stream || stream->empty())
        return Load::Nothing;
    return ParseMarkup(document, *stream) ? Load::Complete : Load::Incomplete;
}

Load LoadMarkupStream(const EString& path, EDocument& document, std::uint32_t& found)
{
    if (StorageFormOf(path) == StorageForm::Zip)
        return LoadFromZip(path, kMarkupStream, document, found);

    // The configuration's own stream comes before the plain one.
    std::vector<EString> names = MarkupStreamNames(*document.GetHoopsModel(), StorageForm::CompoundFile);
    Load load = Load::Nothing;
    // Takes names from the back until one yields a stream. An Incomplete load ends the search too,
    // so a second stream is never merged over the remains of the first.
    for (; load == Load::Nothing && !names.empty(); names.pop_back())
        load = LoadFromCompoundFile(path, names.back(), document, found);
    return load;
}

// Only looks and parses nothing, so the scene stays untouched. In a compound file a stream that
// opens is enough; a zip element must also have contents.
bool HoldsMarkup(const EString& path, EDocument& document)
{
    const StorageForm form = StorageFormOf(path);
    return std::ranges::any_of(MarkupStreamNames(*document.GetHoopsModel(), form), [&](const EString& name) {
        if (form == StorageForm::CompoundFile)
            return static_cast<bool>(OpenCompoundStream(path, name));
        const std::optional<CByteArray> element = ReadZipElement(QXDLSTGOpenManger::Get(), path, name);
        return element && !element->empty();
    });
}

} // namespace

bool LoadMarkup(const ImportRequest& request, EDocument& document, std::uint32_t& markupFound)
{
    // Without automatic loading the streams are only probed, and markupFound keeps the value that
    // the caller gave it.
    if (!document.GetHoopsView()->GetAutoLoadMarkupFromQXFiles()) {
        if (HoldsMarkup(request.file.GetPathAndFile(), document))
            NoteMarkupNotLoaded(document);
        return false;
    }

    const Load load = LoadMarkupStream(request.file.GetPathAndFile(), document, markupFound);
    if (load != Load::Nothing)
        RemoveOldReviews(document);
    return load == Load::Complete;
}

bool LoadStamps(const ImportRequest& request, EDocument& document, std::uint32_t markupFound,
                std::uint32_t& stampsFound)
{
    const EString& path = request.file.GetPathAndFile();
    const Load load = StorageFormOf(path) == StorageForm::Zip
                          ? LoadFromZip(path, kStampsStream, document, stampsFound)
                          : LoadFromCompoundFile(path, kStampsStream, document, stampsFound);
    if (load != Load::Nothing)
        ReassignMarkupToConfigurations(document, markupFound, stampsFound);
    return load == Load::Complete;
}

void LoadMarkupAndStamps(const ImportRequest& request, EDocument& document)
{
    // The steps below use the view without a test of their own.
    if (!document.GetHoopsView())
        return;
    std::uint32_t markupFound = 0;
    std::uint32_t stampsFound = 0;
    LoadMarkup(request, document, markupFound);
    LoadStamps(request, document, markupFound, stampsFound);
}

bool ParseMarkup(EDocument& document, Block stream)
{
    // The whole stream goes in as one block, so any status other than Complete, also one that asks
    // for more data, is a failure. The temporary parser closes the model segment before the
    // function returns.
    return MarkupParser(document)(stream) == TK_Status::Complete;
}

void RemoveOldReviews(EDocument& document)
{
    bool heldAny = false;
    for (const NamedSegment& found : SubsegmentsWith("sheet", document.GetHoopsModel()->GetRootKey())) {
        const SegmentScope sheet(found.key);
        if (!SegIsPresent(kReviewsSegment))
            continue;
        // Asked before the segment is deleted. An empty one goes without a word to the user, and
        // the flag gathers the answer over all sheets so that one message serves them all.
        heldAny |= !FindContents(kReviewsSegment, "subsegments").empty();
        Graphics().DeleteSegment(kReviewsSegment);
    }
    if (heldAny) {
        VantixMessageBox("Old markup data has been deleted.", "Warning: Old Markup Data Found",
                         MessageFlags::Ok, kOldMarkupNoticeId, nullptr);
    }
}
