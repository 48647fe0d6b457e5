#include "markup/streams/markup_saver.h"

#include "addin/import/file_types.h"
#include "markup/streams/compound_streams.h"
#include "markup/streams/stream_names.h"
#include "markup/streams/unread_markup.h"
#include "markup/streams/zip_elements.h"
#include "platform/viewer/document.h"

bool MarkupSaver::CanSave(const EFile& file) const { return IsCadDocumentFile(file); }

bool MarkupSaver::Save(const EFile& file, EDocument& document)
{
    if (HasLaterVersion(document))
        return false;

    const EString& path = file.GetPathAndFile();
    const bool saved = StorageFormOf(path) == StorageForm::Zip
                           ? SaveIntoZip(QXDLSTGOpenManger::Get(), path, document)
                           : SaveIntoCompoundFile(path, document);
    if (saved && file.resetModifiedOnSave)
        document.GetHoopsModel()->SetModified(false, false);
    return saved;
}
