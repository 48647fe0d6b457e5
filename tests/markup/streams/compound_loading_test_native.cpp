// The choice of the markup stream in a compound file, whose streams the doubles serve.
#include "markup/streams/loading.h"

#include "tests/markup/streams/markup_fixture.h"
#include "tests/support/doubles/compound_files.h"
#include "tests/support/folders.h"

using testing::ElementsAre;

namespace {

// Puts streams under the names a compound file would hold and loads from them. MarkupWith and Load
// both clear the model, so the streams have to be made before the load whose result is checked.
class CompoundLoadingTest : public MarkupTest {
protected:
    /// The markup of a document with that one review, such as "review1".
    CByteArray MarkupWith(const char* review)
    {
        ClearModel();
        AddConfigurations({"Default"});
        Add(EString("Reviews/") + review);
        return MarkupStream();
    }

    /// Loads the markup into a model that has only the configuration "Default", and says which reviews came.
    std::vector<std::string> Load(const EString& configuration, bool exploded)
    {
        ClearModel();
        AddConfigurations({"Default"});
        document.model.configurationName = configuration;
        document.model.exploded = exploded;
        markupFound = 0;
        loaded = LoadMarkup(request, document, markupFound);
        return Exists("Reviews") ? ChildNames("Reviews") : std::vector<std::string>{};
    }

    const TemporaryFolder folder;
    const ImportRequest request{EFile(folder.Write("plate.qrxprt", ""))};
    // Declared after the folder and the request, because members are initialised in this order and
    // the key is the path of the file just written.
    std::map<EString, CByteArray>& streams = g_compoundFiles[request.file.GetPathAndFile()];
    std::uint32_t markupFound = 0;
    bool loaded = false;
};

} // namespace

TEST_F(CompoundLoadingTest, ConfigurationsOwnStreamComesBeforeThePlainOne)
{
    // The name is the plain one, then Exploded if the model is exploded, then the configuration.
    // Each stream holds another review, so the review that appears tells which stream was read.
    streams["VantixMarkup"] = MarkupWith("review1");
    streams["VantixMarkupBlue"] = MarkupWith("review2");
    streams["VantixMarkupExplodedBlue"] = MarkupWith("review3");

    EXPECT_THAT(Load("Blue", false), ElementsAre("review2"));
    EXPECT_THAT(Load("Blue", true), ElementsAre("review3"));
    // Red has no stream of its own and takes the plain one, exploded or not.
    EXPECT_THAT(Load("Red", false), ElementsAre("review1"));
    EXPECT_THAT(Load("Red", true), ElementsAre("review1"));
    EXPECT_THAT(Load("<None>", false), ElementsAre("review1"));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(markupFound, 1U);

    streams.erase("VantixMarkup");
    // Blue's streams are still there but are no substitute for Red's.
    EXPECT_THAT(Load("Red", false), ElementsAre());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(markupFound, 0U);
}

TEST_F(CompoundLoadingTest, OwnStreamThatIsCutShortIsNotReplacedByThePlainOne)
{
    streams["VantixMarkup"] = MarkupWith("review1");
    CByteArray own = MarkupWith("review2");
    own.resize(own.size() / 2);
    streams["VantixMarkupBlue"] = own;

    Load("Blue", false);

    EXPECT_FALSE(Exists("Reviews/plain"));
    EXPECT_FALSE(loaded);
    // Found but not loaded: the damaged stream counts, and the search ends with it.
    EXPECT_EQ(markupFound, 1U);
}
