#include "host/commands.h"

#include "host/scene_editing.h"
#include "host/scene_json.h"
#include "host/scene_outline.h"
#include "host/session_win32.h"
#include "host/viewer_json.h"
#include "platform/utilities/bitmap.h"
#include "standin/foundation/disk.h"
#include "standin/reader/packing.h"
#include "standin/utilities/image_codec.h"
#include "standin/viewer/tables_win32.h"

#include <iostream>

namespace {

[[noreturn]] void Fail(const EString& reason) { throw std::runtime_error(reason.GetAsUTF8()); }

std::string ReadText(const EString& path)
{
    const std::optional<CByteArray> bytes = standin::ReadWholeFile(path);
    if (!bytes)
        Fail("cannot read " + path);
    return {bytes->begin(), bytes->end()};
}

void Apply(const OpenSettings& settings, standin::Viewer& viewer)
{
    viewer.options.mbdEnabled = settings.mbd;
    viewer.options.textureMode = settings.textures ? TextureMode::On : TextureMode::Off;
    viewer.options.symbolFile = {.useDefault = settings.symbols.IsEmpty(), .path = settings.symbols};
    viewer.answerToQuestions = settings.answerYes ? MessageAnswer::Yes : MessageAnswer::No;
}

void Apply(const SceneChanges& changes, standin::SceneTree& tree, standin::Document& document)
{
    standin::Segment& model = tree.GetSegment(document.model.key);
    for (const std::string& path : changes.removed)
        RemoveSegment(tree, model, path);
    if (!changes.added.IsEmpty())
        MergeSegments(tree, model, Json::parse(ReadText(changes.added)));
}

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
    standin::Document& document = session.NewDocument(file);
    const bool imported = session.Import({EFile(file), settings.options}, document);

    const Json records = ViewerJson(session.viewer, document, TablesOf(document));
    if (settings.json)
        PrintSceneJson(std::cout, session.viewer, document, records);
    else
        PrintSceneOutline(std::cout, session.viewer, document, records);
    return imported;
}

void Preview(const EString& file, const EString& image)
{
    const Session session;
    const ImportRequest request{EFile(file)};
    EBitmap preview;
    const auto gives = [&](const auto& importer) {
        return importer->CanImport(request) && importer->GetPreview(request, preview);
    };
    if (std::ranges::none_of(session.viewer.importers, gives))
        Fail("no preview can be read from " + file);

    EDbImage pixels;
    preview.CopyIntoHoopsImage(pixels);
    const std::optional<CByteArray> png = standin::EncodePng(pixels);
    if (!png || !standin::ReplaceWholeFile(image, *png))
        Fail("cannot write " + image);
}

bool Save(const EString& file, const SceneChanges& changes)
{
    Session session;
    Apply(OpenSettings(), session.viewer);
    standin::Document& document = session.NewDocument(file);
    const ImportRequest request{EFile(file)};
    if (!session.Import(request, document))
        return false;
    Apply(changes, session.viewer.tree, document);

    const auto saves = [&](const auto& saver) {
        return saver->CanSave(request.file) && saver->Save(request.file, document);
    };
    if (std::ranges::none_of(session.viewer.savers, saves))
        Fail("cannot save into " + file + ", which is as it was");
    return true;
}

void Pack(const EString& description, const EString& file, bool zip)
{
    using enum standin::StorageForm;
    standin::WriteDocument(file, zip ? Zip : Compound, standin::StreamsOfDescription(ReadText(description)));
}
