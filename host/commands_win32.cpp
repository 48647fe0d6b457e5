/*
 * Carries out the host's commands on documents: it opens, previews, saves and packs them. Open and
 * Save set the viewer's options, make a document in a new session and import into it. Preview and
 * Save offer the request to the viewer's importers or savers in turn, until one succeeds. Paths
 * become full ones on their way to the viewer or the disk, while messages keep them as they were
 * written. Failures are thrown as exceptions, but a failed import in Open is returned as false
 * once the scene has been printed.
 */
#include "host/commands.h"

#include "host/scene_editing.h"
#include "host/scene_json.h"
#include "host/scene_outline.h"
#include "host/session_win32.h"
#include "host/viewer_json.h"
#include "platform/utilities/bitmap.h"
#include "platform/utilities/network.h"
#include "standin/foundation/disk.h"
#include "standin/reader/packing.h"
#include "standin/utilities/image_codec.h"
#include "standin/viewer/tables_win32.h"

#include <iostream>

namespace {

// The reason travels as UTF-8, and wmain prints it and ends with the status for failure.
[[noreturn]] void Fail(const EString& reason) { throw std::runtime_error(reason.GetAsUTF8()); }

// What a path names last: empty, "." or ".." where it names no file of its own.
std::wstring_view LastName(std::wstring_view path)
{
    // A colon ends a folder part too: "C:part" names "part", while "C:\" and "parts\" name
    // nothing.
    const std::size_t end = path.find_last_of(L"/\\:");
    return end == std::wstring_view::npos ? path : path.substr(end + 1);
}

// The viewer hands over full paths. Under Wine this also turns a Unix path into a Windows one, and a long
// one can come back cut short, naming another file: a path whose name does not come through is refused.
EString FullPath(const EString& path)
{
    // An empty path has to stay empty, since that is how a missing symbol library is told. An
    // address that is not local would be spoilt by being read as a file's path.
    if (path.IsEmpty() || !NetUtils::IsFileLocal(path))
        return path;
    const std::wstring given = path.GetAsWide();
    std::wstring full(UNICODE_STRING_MAX_CHARS, L'\0');
    wchar_t* name = nullptr;
    // Returns 0 on failure, the length without the final null on success, and the size it needs if
    // the buffer is too small. The name then points into the buffer, or is null where the path
    // ends in a separator.
    const DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), &name);
    const std::wstring_view last = LastName(given);
    const bool namesItself = !last.empty() && last != L"." && last != L"..";
    // Windows drops a dot at the end, so "part." would come back as "part", which is another file,
    // and is refused here.
    if (length == 0 || length >= full.size() || (namesItself && (name == nullptr || last != name)))
        Fail("cannot keep the name of " + path);
    full.resize(length);
    return full.c_str();
}

// Compares the files and not the spelling, so two ways of writing one path are caught. An output
// that does not exist yet only sets the error, and passes.
void RefuseToOverwrite(const EString& input, const EString& output)
{
    std::error_code error;
    if (std::filesystem::equivalent(standin::DiskPath(FullPath(input)), standin::DiskPath(FullPath(output)),
                                    error))
        Fail("the output would replace " + input);
}

// The reader of a pipe may stop once it has seen enough.
void CheckStandardOutput()
{
    // Output waits in a buffer, so a full disk may show only at the flush.
    if (!std::cout.flush() && GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_PIPE)
        Fail("cannot write to standard output");
}

std::string ReadText(const EString& path)
{
    const std::optional<CByteArray> bytes = standin::ReadWholeFile(FullPath(path));
    if (!bytes)
        Fail("cannot read " + path);
    return {bytes->begin(), bytes->end()};
}

void Apply(const OpenSettings& settings, standin::Viewer& viewer)
{
    viewer.options.mbdEnabled = settings.mbd;
    viewer.options.textureMode = settings.textures ? TextureMode::On : TextureMode::Off;
    viewer.options.symbolFile = {.useDefault = settings.symbols.IsEmpty(),
                                 .path = FullPath(settings.symbols)};
    viewer.answerToQuestions = settings.answerYes ? MessageAnswer::Yes : MessageAnswer::No;
}

// Removes before it adds, so one call can take a segment out and put another in its place.
void Apply(const SceneChanges& changes, standin::SceneTree& tree, standin::Document& document)
{
    standin::Segment& model = tree.GetSegment(document.model.key);
    for (const std::string& path : changes.removed)
        RemoveSegment(tree, model, path);
    try {
        if (!changes.added.IsEmpty())
            MergeSegments(tree, model, Json::parse(ReadText(changes.added)));
    } catch (const Json::exception& error) {
        Fail(changes.added + " is no list of segments: " + error.what());
    }
}

// The viewer's messages, which have gone to standard error as they were shown, say why.
EString ImportFailure(const EString& file) { return "the import of " + file + " failed"; }

// The cast relies on the identifier belonging to this one type of extension. Tables that were not
// set count as none.
std::vector<EString> TablesOf(standin::Document& document)
{
    const EI_Doc_Extension* extension = document.GetExtensionList().FindExtension(kTableExtensionId);
    return static_cast<const standin::TableExtension*>(extension)->tables.value_or(std::vector<EString>());
}

} // namespace

bool Open(const EString& file, const OpenSettings& settings)
{
    Session session;
    Apply(settings, session.viewer);
    const ImportRequest request{EFile(FullPath(file)), settings.options};
    standin::Document& document = session.NewDocument(request.file.GetPathAndFile());
    const bool imported = session.Import(request, document);

    // The scene is printed even if the import failed, and shows how far it came. The error follows
    // after the flush.
    const Json records = ViewerJson(session.viewer, document, TablesOf(document));
    if (settings.json)
        PrintSceneJson(std::cout, session.viewer, document, records);
    else
        PrintSceneOutline(std::cout, session.viewer, document, records);
    CheckStandardOutput();
    if (!imported)
        std::cerr << "Error: " << ImportFailure(file).GetAsUTF8() << '\n';
    return imported;
}

void Preview(const EString& file, const EString& image)
{
    RefuseToOverwrite(file, image);
    const Session session;
    const ImportRequest request{EFile(FullPath(file))};
    EBitmap preview;
    const auto gives = [&](const auto& importer) {
        return importer->CanImport(request) && importer->GetPreview(request, preview);
    };
    // Stops at the first importer that gives a picture. One that accepts the file but has no
    // preview to give lets the next one try.
    if (std::ranges::none_of(session.viewer.importers, gives))
        Fail("no preview can be read from " + file);

    EDbImage pixels;
    preview.CopyIntoHoopsImage(pixels);
    const std::optional<CByteArray> png = standin::EncodePng(pixels);
    if (!png || !standin::ReplaceWholeFile(FullPath(image), *png))
        Fail("cannot write " + image);
}

void Save(const EString& file, const SceneChanges& changes)
{
    Session session;
    Apply(OpenSettings(), session.viewer);
    const ImportRequest request{EFile(FullPath(file))};
    standin::Document& document = session.NewDocument(request.file.GetPathAndFile());
    // Ends the command before a saver is asked, so a document that was not imported is not written
    // back.
    if (!session.Import(request, document))
        Fail(ImportFailure(file));
    Apply(changes, session.viewer.tree, document);

    const auto saves = [&](const auto& saver) {
        return saver->CanSave(request.file) && saver->Save(request.file, document);
    };
    // The saver has told why, as the viewer showed it.
    if (std::ranges::none_of(session.viewer.savers, saves))
        Fail("the save into " + file + " failed");
}

void Pack(const EString& description, const EString& file, bool zip)
{
    using enum standin::StorageForm;
    RefuseToOverwrite(description, file);
    // The whole document is made in memory first, so a bad description leaves an existing output
    // as it was.
    const std::optional<CByteArray> document =
        standin::PackedDocument(zip ? Zip : Compound, standin::StreamsOfDescription(ReadText(description)));
    if (!document)
        Fail("a stream's name or size does not fit this form of document");
    if (!standin::ReplaceWholeFile(FullPath(file), *document))
        Fail("cannot write " + file);
}
