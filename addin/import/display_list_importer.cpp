/*
 * Turns a CAD document into a scene in stages: the reader fills a document object, two building
 * steps make the scene from it, and markup is loaded once the scene stands. Read failures come
 * back as result codes and are shown as messages, while exceptions from reading and building end
 * in one general message. The reader's storages are closed as soon as reading ends, and open
 * segments after building, whether or not it succeeded. The document object lives only until the
 * building is done, so it is gone when markup is loaded.
 */
#include "addin/import/display_list_importer.h"

#include "addin/core/host_context.h"
#include "addin/core/resources.h"
#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "addin/import/document_scene.h"
#include "addin/import/file_in_use.h"
#include "addin/import/file_types.h"
#include "addin/import/first_pass.h"
#include "addin/import/import_state.h"
#include "addin/import/open_options.h"
#include "addin/import/preview.h"
#include "addin/import/reader_session.h"
#include "drawing2d/symbols/symbol_file.h"
#include "markup/streams/loading.h"
#include "platform/classlib/exceptions.h"
#include "platform/reader/storage.h"
#include "platform/utilities/message_box.h"
#include "platform/viewer/document.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

namespace {

using LoadResult = QXXDLReader_FileLoadResult;

constexpr std::string_view kSupportedRelease = "2020 sp03";
constexpr std::uint32_t kDisplayListColor = 0xEEEEEE;

constexpr std::pair<LoadResult, StringId> kLoadMessages[] = {
    {LoadResult::CannotOpen, StringId::CannotOpen},
    {LoadResult::FutureVersion, StringId::FutureVersion},
    {LoadResult::NotADocument, StringId::Damaged},
    {LoadResult::NoDisplayLists, StringId::NoDisplayLists},
    {LoadResult::ObsoleteVersion, StringId::ObsoleteVersion},
    {LoadResult::BadOleItems, StringId::BadOleItems},
    {LoadResult::TooLarge, StringId::TooLarge},
    {LoadResult::DamagedStorage, StringId::Damaged},
    {LoadResult::BadDisplayLists, StringId::Damaged},
    {LoadResult::Protected, StringId::Protected},
};

void ShowError(const EString& text)
{
    VantixMessageBox(text, MessageFlags::Error, MessageCaption::Error, nullptr);
}

bool HasGraphics() { return GetThreadGraphics(CurrentThreadId()) != nullptr; }

// A file that another program holds does not open for the reader, which then takes it for a damaged one or a
// missing one.
EString ReadFailureMessage(LoadResult result, const EString& path)
{
    // The lock is tested only for these three results, so a file of a newer version, say, keeps
    // its own message even while another program has it open.
    const bool mayBeHeld = result == LoadResult::CannotOpen || result == LoadResult::NotADocument ||
                           result == LoadResult::DamagedStorage;
    return mayBeHeld && IsHeldByAnotherProgram(path) ? LoadText(StringId::InUse) : LoadResultMessage(result);
}

LoadResult Read(DisplayListDocument& doc, const EFile& file, EDocument& document, ImportProgress* progress)
{
    // Runs after a throw as well, so a failed read does not skip the closing.
    const ScopeExit closeStorages([] { QXDLSTGOpenManger::Get().closeall(); });
    return ReadDisplayListFile(doc, file.GetPathAndFile(), document, progress);
}

void MarkAsBuiltFromDisplayLists(HoopsView& view, HoopsModel& model)
{
    view.SetAutoLoadMarkupFromQXFiles(true);
    view.SetEnableSave(true);
    view.SetIsLegacyQXFile();
    model.displayListFlag = true;
    model.displayListColor = kDisplayListColor;
}

bool ReadAndBuild(const EFile& file, EDocument& document, ImportProgress* progress)
{
    // Checked before reading, so that nothing is read without a scene to fill; the exception
    // reaches the user through the handler in Import.
    if (!HasGraphics() || !document.GetHoopsView() || !document.GetHoopsModel())
        throw CException("there is no scene to import into");

    DisplayListDocument doc;
    // Declared after the document, and so ended before it.
    const ImportStateScope importState;
    if (const LoadResult result = Read(doc, file, document, progress); result != LoadResult::Ok) {
        ShowError(ReadFailureMessage(result, file.GetPathAndFile()));
        return false;
    }
    MarkAsBuiltFromDisplayLists(*document.GetHoopsView(), *document.GetHoopsModel());
    BuildFirstPass(doc, document);
    // The result needs no test: it is false only without a view or a model, and both were checked
    // above.
    BuildDocumentScene(doc, document);
    return true;
}

} // namespace

EString DisplayListImporter::GetName() const { return "Quarrix Display List Importer Addin"; }

EFileFilter DisplayListImporter::GetFileFilter() const
{
    using enum StringId;
    EFileFilter filter;
    for (const StringId id :
         {FilterAllDocuments, FilterParts, FilterAssemblies, FilterDrawings, FilterTemplates})
        filter.text += LoadText(id);
    return filter;
}

bool DisplayListImporter::CanImport(const ImportRequest& request) const
{
    // Options that do not say what is wanted count as not asking for embedded data.
    return !WantsEmbeddedData(request.options).value_or(false) && IsCadDocumentFile(request.file);
}

bool DisplayListImporter::Import(const ImportRequest& request, EDocument& document, ImportProgress* progress)
{
    // Declared first, so that it is destroyed last, after the markup has been loaded too.
    const CZipStorageNodesBoosterCleaner_c cleanCaches;
    bool imported = false;
    try {
        imported = EnsureSymbolLibrary() && ReadAndBuild(request.file, document, progress);
    } catch (...) {
        ShowError(LoadText(StringId::UnexpectedError));
    }
    // The import may have failed for want of graphics, and then there are no segments to close.
    if (HasGraphics())
        CloseSegmentsDownTo(0);
    if (imported)
        LoadMarkupAndStamps(request, document);
    return imported;
}

bool DisplayListImporter::GetPreview(const ImportRequest& request, EBitmap& preview)
{
    return LoadPreview(request.file.GetPathAndFile(), preview);
}

EString LoadResultMessage(LoadResult result)
{
    // The space is at position 4 in "2020 sp03", so the messages get "2020".
    const EString year = kSupportedRelease.substr(0, kSupportedRelease.find(' '));
    for (const auto& [listed, message] : kLoadMessages) {
        if (listed == result)
            return LoadText(message, year);
    }
    return {};
}
