// A view that was not built from display lists saves its whole model, and the embedded-data importer
// brings it back.
#include "addin/import/embedded_data_importer.h"

#include "tests/markup/streams/saved_document.h"

namespace {

// Saves a document with its whole model and imports the file into a second document of the same
// viewer, so that the two scenes can be compared.
class EmbeddedModelTest : public SavedDocumentTest {
protected:
    EmbeddedModelTest()
    {
        MakeFile(StorageForm::CompoundFile);
        document.view->builtFromDisplayLists = false;
        AddSomeOfEach();
        // This text is long enough to spread the model over several blocks, so the import has to
        // put them together again.
        Add("config0/sheet0/view0/body", "several blocks", std::string(100'000, 'x'));
    }

    bool CanImport(const char* options) const { return importer.CanImport({request.file, options}); }

    EmbeddedDataImporter importer;
    standin::Document& reopened = viewer.NewDocument("reopened");
};

} // namespace

TEST_F(EmbeddedModelTest, ModelComesBackWithItsMarkupAndStampsOnce)
{
    ASSERT_TRUE(Save());
    const CByteArray file = FileBytes();

    ASSERT_TRUE(importer.Import(request, reopened, nullptr));

    // The markers that Add inserts would show up twice if markup came both from the model and from
    // its own stream.
    EXPECT_EQ(SceneText(viewer.tree.GetSegment(reopened.model.key)), ModelText());
    EXPECT_FALSE(reopened.view->builtFromDisplayLists);
    EXPECT_EQ(FileBytes(), file);
}

TEST_F(EmbeddedModelTest, ModelThatIsCutShortFailsQuietlyAndBringsNoMarkup)
{
    ASSERT_TRUE(Save());
    CByteArray model = *Stored("Vantix");
    // One missing byte at the end is enough to fail the import, though what came before it has
    // already reached the scene.
    model.pop_back();
    MakeFile(StorageForm::CompoundFile, {{"Vantix", model}, {"VantixStamps", StampsStream()}});

    EXPECT_FALSE(importer.Import(request, reopened, nullptr));

    const std::string scene = SceneText(viewer.tree.GetSegment(reopened.model.key));
    EXPECT_THAT(scene, testing::HasSubstr("view0/body"));
    // The stamps stream in the file is intact, but it is not loaded after the model has failed.
    EXPECT_THAT(scene, testing::Not(testing::HasSubstr("stamp_1")));
    EXPECT_THAT(MessageTexts(), testing::IsEmpty());
}

TEST_F(EmbeddedModelTest, OnlyACadCompoundFileWithAModelIsTaken)
{
    EXPECT_FALSE(CanImport(""));
    EXPECT_FALSE(importer.Import(request, reopened, nullptr));
    // An empty stream does not count as a model.
    MakeFile(StorageForm::CompoundFile, {{"Vantix", {}}});
    EXPECT_FALSE(CanImport(""));
    MakeFile(StorageForm::Zip, {{"Vantix", {1}}});
    EXPECT_FALSE(CanImport(""));

    // A single byte suffices here, so the answer does not depend on the model being readable.
    MakeFile(StorageForm::CompoundFile, {{"Vantix", {1}}});
    EXPECT_TRUE(CanImport(""));
    EXPECT_TRUE(CanImport(R"(/QXDLImportEmbeddedLumeno:"1")"));
    EXPECT_FALSE(CanImport(R"(/QXDLImportEmbeddedLumeno:"0")"));
    // The same bytes under a text file's name are refused, so the content alone does not decide.
    EXPECT_FALSE(importer.CanImport({EFile(folder.Write("plate.txt", FileBytes()))}));
}
