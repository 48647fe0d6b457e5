#include "fuzz/support/watched_viewer.h"

#include "addin/core/host_context.h"
#include "addin/import/display_list_importer.h"
#include "fuzz/support/target.h"
#include "host/showing.h"
#include "markup/ole/extensions.h"
#include "markup/streams/markup_saver.h"
#include "standin/reader/zip_file.h"
#include "tests/support/doubles/ole.h"
#include "tests/support/folders.h"

namespace {

// The importer answers every exception with a message, and shows it while the exception is being handled.
void ExpectDeliberateFailure(const standin::Message& /*message*/)
{
    try {
        // Rethrowing is the way to learn the exception's type. A message shown outside a handler
        // has no current exception and passes.
        if (const std::exception_ptr cause = std::current_exception())
            std::rethrow_exception(cause);
    } catch (const CException&) {
        return;
    } catch (const std::exception& error) {
        Expect(false, std::string("the import ended with: ") + error.what());
    }
}

} // namespace

EString WriteDocumentFile(std::span<const std::uint8_t> bytes)
{
    // Made on the first call and kept, so each call writes to the same path and replaces the last
    // input.
    static const TemporaryFolder folder;
    return folder.Write("input.qrxasm", CByteArray(bytes.begin(), bytes.end()));
}

EString WriteDocumentFile(const standin::Streams& streams)
{
    // Streams that cannot be packed give an empty file.
    return WriteDocumentFile(standin::ZipFile().FileWith(streams).value_or(CByteArray()));
}

WatchedViewer::WatchedViewer() : Viewer(CurrentThreadId())
{
    g_hostContext = &context;
    GetExtensionList().AddExtension(std::make_unique<OleAppExtension>());
    options = {.textureMode = TextureMode::On, .symbolFile = {.useDefault = true}, .mbdEnabled = true};
    // With the sanitizers, a single window full of pixels takes seconds.
    g_longestRenderedSide = 128;
    messageSink = ExpectDeliberateFailure;
}

WatchedViewer::~WatchedViewer()
{
    // The add-ins go first, while the host context is still set.
    ReleaseAddIns();
    g_hostContext = nullptr;
}

standin::Document* WatchedViewer::Open(const EString& path)
{
    DisplayListImporter importer;
    const ImportRequest request{EFile(path)};
    // One viewer may open several documents, and changes left from an earlier one would be blamed
    // on this import.
    tree.lateChanges.clear();
    standin::Document& document = NewDocument(path);
    ShowEmptyDocument(*this, document, nullptr);
    const bool imported = importer.Import(request, document, nullptr);
    if (imported)
        ShowImportedDocument(*this, document);
    // Holds for failed imports too, whereas late changes count only after a success.
    Expect(thread.kit.OpenSegmentCount() == 0, "the import left a segment open");
    if (imported && !tree.lateChanges.empty()) {
        const standin::LateChange& change = tree.lateChanges.front();
        Expect(false, "the import changed " + change.setting + " of " + change.segment + " from " +
                          change.before + " to " + change.after + " under geometry drawn with it");
    }
    return imported ? &document : nullptr;
}

bool WatchedViewer::Save(const EString& path, standin::Document& document)
{
    const bool saved = MarkupSaver().Save(EFile(path), document);
    Expect(thread.kit.OpenSegmentCount() == 0, "the save left a segment open");
    return saved;
}
