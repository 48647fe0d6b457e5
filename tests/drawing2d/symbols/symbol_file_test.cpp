/*
 * Checks which symbol file is chosen, when it is read again, and what happens when it cannot be
 * used. The tests write small files to a temporary folder, put their paths into the viewer's
 * option and call EnsureSymbolLibrary, which fills the global library or asks whether to take the
 * default file. The outcome shows in the return value, the messages, the option and the library's
 * path and symbols.
 */
#include "drawing2d/symbols/symbol_file.h"

#include "addin/core/module_file.h"
#include "addin/core/paths.h"
#include "tests/support/folders.h"
#include "tests/support/scene_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SymbolFileTest : public SceneTest {
protected:
    // The library is shared by the whole process, so symbols that an earlier test has read must go
    // first.
    SymbolFileTest() { library.Clear(); }

    bool Has(const wchar_t* key) const { return library.symbolsByKey.contains(key); }
    bool HasDefaultSymbols() const { return Has(L"<GTOL-FLAT>"); }

    TemporaryFolder folder;
    SymbolLibrary& library = GetSymbolLibrary();
    SymbolFileOption& option = viewer.options.symbolFile;
};

TEST_F(SymbolFileTest, DefaultLiesBesideTheModule)
{
    const EString beside = FolderOf(ModuleFilePath()) + "GTOL.SYM";
    EXPECT_EQ(GetSymbolFilePath(), beside);
    option.path = "own.sym";
    EXPECT_EQ(GetSymbolFilePath(), "own.sym");
    // This option wins over a path of one's own, which stays set but is not used.
    option.useDefault = true;
    EXPECT_EQ(GetSymbolFilePath(), beside);
}

TEST_F(SymbolFileTest, EverySymbolOfTheDefaultLibraryFitsALineOfText)
{
    ASSERT_TRUE(EnsureSymbolLibrary());

    EXPECT_THAT(MessageTexts(), IsEmpty());
    EXPECT_EQ(library.categories.at(L"GTOL")->symbols.size(), 14U);
    for (const auto& [key, symbol] : library.symbolsByKey) {
        const SymbolSize size = symbol->GetSize();
        EXPECT_TRUE(size.width > 0.4 && size.width < 2 && size.height > 0.4 && size.height < 1.4)
            << symbol->name.GetAsUTF8();
    }
}

TEST_F(SymbolFileTest, FileIsReadAgainOnlyWhenItsPathChangesOrItHadNoSymbols)
{
    // The first file is valid but holds no symbols, so the same path is read again and FIRST is
    // found. From then on the path alone decides, which is why SECOND goes unnoticed.
    option.path = folder.Write("символы.sym", "; none yet");
    EXPECT_TRUE(EnsureSymbolLibrary());
    folder.Write("символы.sym", "#A,\n*FIRST,");
    EXPECT_TRUE(EnsureSymbolLibrary());
    folder.Write("символы.sym", "#A,\n*SECOND,");
    EXPECT_TRUE(EnsureSymbolLibrary());
    EXPECT_TRUE(Has(L"<A-FIRST>"));

    option.path = folder.Write("other.sym", "#A,\n*OTHER,");
    EXPECT_TRUE(EnsureSymbolLibrary());
    EXPECT_TRUE(Has(L"<A-OTHER>"));
    EXPECT_FALSE(Has(L"<A-FIRST>"));
}

TEST_F(SymbolFileTest, RefusingTheDefaultForAMissingFileChangesNothingButThePath)
{
    library.Read("#A,\n*KEPT,");
    // The percent sign must reach the message unformatted, and a folder exists but cannot be
    // opened as a file.
    for (const EString& path : {folder.PathOf("100%s missing.sym"), folder.Path()}) {
        viewer.messages.clear();
        option.path = path;

        EXPECT_FALSE(EnsureSymbolLibrary());
        EXPECT_THAT(MessageTexts(),
                    ElementsAre(HasSubstr(" (" + path.GetAsUTF8() + ") could not be opened")));
        EXPECT_FALSE(option.useDefault);
        EXPECT_EQ(library.path, path);
        EXPECT_TRUE(Has(L"<A-KEPT>"));
    }
}

TEST_F(SymbolFileTest, RefusingTheDefaultForAnInvalidFileEndsTheImport)
{
    option.path = folder.Write("bad.sym", "#A,\n*X,\nnonsense");

    EXPECT_FALSE(EnsureSymbolLibrary());
    EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr("bad.sym has lines that are not valid")));
    EXPECT_FALSE(option.useDefault);
}

TEST_F(SymbolFileTest, NextImportAsksAgainAfterARefusal)
{
    const EString good = folder.Write("good.sym", "#A,\n*GOOD,");
    for (const EString& refused :
         {folder.PathOf("missing.sym"), folder.Write("bad.sym", "#A,\n*X,\nnonsense")}) {
        // A good file comes first so that the library is not empty. The refused path is remembered
        // along with symbols, so a check of just these two would let the second import pass
        // without a question.
        option.path = good;
        ASSERT_TRUE(EnsureSymbolLibrary());
        option.path = refused;
        for (int import = 0; import < 2; ++import) {
            viewer.messages.clear();
            EXPECT_FALSE(EnsureSymbolLibrary()) << refused.GetAsUTF8();
            EXPECT_EQ(viewer.messages.size(), 1U) << refused.GetAsUTF8();
        }
    }
}

TEST_F(SymbolFileTest, AcceptingTheDefaultLoadsItAndSetsTheOption)
{
    viewer.answerToQuestions = MessageAnswer::Yes;
    for (const EString& path : {folder.PathOf("missing.sym"), folder.Write("bad.sym", "nonsense")}) {
        viewer.messages.clear();
        // Clears useDefault, which the first round has set. Otherwise the second round would load
        // the default without asking.
        option = {.path = path};

        EXPECT_TRUE(EnsureSymbolLibrary());
        EXPECT_TRUE(HasDefaultSymbols());
        EXPECT_TRUE(option.useDefault);
        EXPECT_EQ(library.path, GetSymbolFilePath());
        EXPECT_EQ(viewer.messages.size(), 1U);
    }
}
