// A zip document: previewed, opened and saved into. The save may fail, but it may lose nothing.
#include "addin/import/display_list_importer.h"
#include "fuzz/support/target.h"
#include "fuzz/support/watched_viewer.h"
#include "platform/utilities/bitmap.h"
#include "standin/foundation/disk.h"
#include "standin/reader/packing.h"
#include "standin/reader/zip_file.h"

namespace {

/// Those of the seeds' streams that can be read.
standin::Streams CadStreamsOf(const CByteArray& file)
{
    standin::ZipFile zip(file);
    standin::Streams streams;
    // A stream that cannot be read is left out, like one that is missing. If it was unreadable
    // before the save and still is, the two sets agree; if the save has spoilt it, they differ.
    for (const char* path : {standin::kDisplayListsStream, "ModelStamps", "Preview", "Other/Stream"}) {
        try {
            if (std::optional<CByteArray> stream = zip.ReadStream(path))
                streams[path] = std::move(*stream);
        } catch (const CFileException&) {
            continue;
        }
    }
    return streams;
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CByteArray before(data, data + size);
    const EString path = WriteDocumentFile(before);

    WatchedViewer viewer;
    DisplayListImporter importer;
    EBitmap preview;
    // The preview and the check come before the save, so a change that they make to the file shows
    // below too.
    importer.GetPreview({EFile(path)}, preview);
    importer.CanImport({EFile(path)});
    standin::Document* document = viewer.Open(path);
    // Without a document nothing is saved, and the file must then be the same to the byte. After a
    // save only the streams named above are compared.
    const bool saved = document && viewer.Save(path, *document);

    const CByteArray after = standin::ReadWholeFile(path).value();
    if (saved)
        Expect(CadStreamsOf(after) == CadStreamsOf(before), "the save has changed a stream that is not ours");
    else
        Expect(after == before, "the file has changed without a save");
    return 0;
}
