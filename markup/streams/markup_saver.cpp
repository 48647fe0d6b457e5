/*
 * Sends a save to the writer for the document's form of storage, and turns a failure into one
 * message to the user.
 */
#include "markup/streams/markup_saver.h"

#include "addin/import/file_types.h"
#include "markup/streams/compound_streams.h"
#include "markup/streams/save_refusal.h"
#include "markup/streams/stream_names.h"
#include "markup/streams/zip_elements.h"
#include "platform/viewer/document.h"

bool MarkupSaver::CanSave(const EFile& file) const { return IsCadDocumentFile(file); }

namespace {

bool SaveInto(const EString& path, EDocument& document)
{
    return StorageFormOf(path) == StorageForm::Zip ? SaveIntoZip(QXDLSTGOpenManger::Get(), path, document)
                                                   : SaveIntoCompoundFile(path, document);
}

} // namespace

bool MarkupSaver::Save(const EFile& file, EDocument& document)
{
    const EString& path = file.GetPathAndFile();
    // Must exist before the save starts, because a reason given without a scope is dropped.
    const SaveRefusalScope refusal;
    if (!SaveInto(path, document)) {
        ShowSaveRefusal(refusal.Reason().value_or(SaveRefusal::Failed), path);
        return false;
    }
    // Reached only after success, so a failed save leaves the model marked as modified.
    if (file.resetModifiedOnSave)
        document.GetHoopsModel()->SetModified(false, false);
    return true;
}
