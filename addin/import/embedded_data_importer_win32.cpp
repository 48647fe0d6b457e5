/*
 * Feeds the model stream that a document carries to the viewer's stream reader, then adds the
 * markup and stamps once the stream has been read completely. CanImport decides from the options,
 * the kind of file and the size of the stream; Import opens the stream again for itself.
 */
#include "addin/import/embedded_data_importer.h"

#include "addin/import/file_types.h"
#include "addin/import/open_options.h"
#include "markup/streams/compound_streams_win32.h"
#include "markup/streams/loading.h"
#include "markup/streams/stream_names.h"
#include "platform/viewer/stream_sessions.h"

namespace {

void Commit(const ContentsStream& model)
{
    // Innermost first: in a transacted compound file a commit passes changes only to the parent
    // storage, so the root goes last.
    if (SUCCEEDED(model.stream->Commit(STGC_DEFAULT)) && SUCCEEDED(model.contents->Commit(STGC_DEFAULT)))
        model.root->Commit(STGC_DEFAULT);
}

} // namespace

bool EmbeddedDataImporter::CanImport(const ImportRequest& request) const
{
    // Options that leave the choice open count as a yes.
    return WantsEmbeddedData(request.options).value_or(true) && IsCadDocumentFile(request.file) &&
           HasVantixStream(request.file);
}

bool EmbeddedDataImporter::Import(const ImportRequest& request, EDocument& document,
                                  ImportProgress* /*progress*/)
{
    const ContentsStream model(request.file.GetPathAndFile(), kModelStream);
    if (!model.stream)
        return false;

    EFileReader_Vantix_Stream_Session session(document, true);
    const TK_Status status = ParseBlocks(model, [&](Block block) { return session.ParseBuffer(block); });
    Commit(model);
    if (status != TK_Status::Complete)
        return false;

    LoadMarkupAndStamps(request, document);
    return true;
}
