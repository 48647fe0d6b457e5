/*
 * Writes a document file into the fixture's folder and hands its path to the importer, with the
 * model segment closed from the constructor on.
 */
#include "tests/support/import_test.h"

#include "addin/import/display_list_importer.h"

ImportTest::ImportTest()
{
    viewer.options.symbolFile.useDefault = true;
    CloseModel();
}

EString ImportTest::Pack(std::string_view displayLists, standin::Streams streams,
                         standin::StorageForm form) const
{
    EString path = folder.PathOf("test.qrxprt");
    // Empty display lists leave this stream as the caller passed it, or missing.
    if (!displayLists.empty())
        streams[standin::kDisplayListsStream] = Bytes(displayLists);
    standin::WriteDocument(path, form, streams);
    return path;
}

bool ImportTest::Import(const EString& path, ImportProgress* progress)
{
    return DisplayListImporter().Import({EFile(path)}, document, progress);
}
