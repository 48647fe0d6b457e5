/*
 * Runs whole imports of small packed documents and checks what they leave behind: the scene, the
 * view's flags, the messages, and the state that outlives an import. That state is the registered
 * callbacks, the reader's open files and the current drawing and text styles, which must be given
 * up on success and on failure alike. A progress object passed to Import lets a test act, or
 * throw, in the middle of the reading.
 */
#include "addin/import/display_list_importer.h"

#include "addin/core/resources.h"
#include "addin/core/segments.h"
#include "addin/import/reader_callbacks.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_state.h"
#include "platform/reader/storage.h"
#include "standin/foundation/disk.h"
#include "tests/support/import_test.h"
#include "tests/support/user_settings.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kPart = R"({"partData": {}, "activeConfigName": "Default"})";

struct Progress final : ImportProgress {
    void SetProgress(float fraction) override
    {
        // The fraction is recorded before the step runs, so it is kept even when the step throws.
        fractions.push_back(fraction);
        if (step)
            step();
    }
    int Finish() override { return 42; }

    std::vector<float> fractions;
    std::function<void()> step;
};

class ImporterTest : public ImportTest {
protected:
    void ExpectRefusal(const EString& path, StringId message)
    {
        // Cleared before the import and not after it, so a caller can still look at the message of
        // the last refusal.
        viewer.messages.clear();
        EXPECT_FALSE(Import(path));
        EXPECT_THAT(MessageTexts(), ElementsAre(LoadText(message, "2020").GetAsUTF8()));
        EXPECT_THAT(ChildNames("."), IsEmpty());
        EXPECT_FALSE(document.view->saveEnabled);
    }

    bool ImportFutureVersion(std::uint32_t policy)
    {
        SetUserSetting("Software\\Lumeno\\LumenoDebugVariables", "ExecuteFutureVersionFile", policy);
        return Import(Pack(kPart, {{"_DL_VERSION_14000/DLUpdateStamp", {}}}));
    }
};

} // namespace

TEST_F(ImporterTest, SuccessMarksTheViewAndLetsGoOfTheReader)
{
    const EString path = Pack(kPart);
    Progress progress;

    ASSERT_TRUE(Import(path, &progress));

    EXPECT_EQ(Option("config0", "config name"), "Default");
    EXPECT_TRUE(document.view->loadsMarkupFromCadFiles && document.view->saveEnabled &&
                document.view->builtFromDisplayLists);
    EXPECT_TRUE(document.model.displayListFlag);
    EXPECT_EQ(document.model.displayListColor, 0xEEEEEEU);
    EXPECT_THAT(progress.fractions, testing::Contains(1));
    EXPECT_THAT(viewer.messages, IsEmpty());
    // The callbacks refer to this import's document and progress object, so a registration left
    // behind would outlive what it points to.
    EXPECT_EQ(GetQXDL_Callbacks(), nullptr);
    EXPECT_EQ(QXDLSTGOpenManger::Get().GetFile(path.GetAsWide()), nullptr);
}

TEST_F(ImporterTest, EachFailedReadHasItsMessageAndTheNextImportWorks)
{
    ExpectRefusal(folder.PathOf("missing.qrxprt"), StringId::CannotOpen);
    // A folder in place of a file.
    ExpectRefusal(folder.Path(), StringId::CannotOpen);
    ExpectRefusal(folder.Write("empty.qrxprt", ""), StringId::Damaged);
    ExpectRefusal(Pack(""), StringId::NoDisplayLists);
    ExpectRefusal(Pack("{"), StringId::Damaged);
    ExpectRefusal(Pack(kPart, {{"_DL_VERSION_999/DLUpdateStamp", {}}}), StringId::ObsoleteVersion);
    ExpectRefusal(Pack(kPart, {{"Protection", {}}}), StringId::Protected);

    CByteArray flipped = *standin::ReadWholeFile(Pack(kPart));
    // A single changed bit must be enough for the file to be refused.
    flipped[60] ^= 1;
    ExpectRefusal(folder.Write("flipped.qrxprt", flipped), StringId::Damaged);

    // Noise does not deflate, so a claim of 768 MiB for it is no bomb, only too large.
    std::string noise(1 << 20, '\0');
    // The seed is fixed and unsigned arithmetic wraps, so each run makes the same noise.
    std::uint32_t state = 1;
    for (char& byte : noise)
        byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    CByteArray huge = *standin::ReadWholeFile(Pack(noise));
    // A zip file ends with its directory and a 22-byte end record, and a directory entry is 46
    // bytes followed by the name. The subtraction therefore finds the start of the last entry,
    // provided that it is the one of the display lists and no comment follows.
    const std::size_t directory =
        huge.size() - 22 - 46 - std::string_view(standin::kDisplayListsStream).size();
    // Bytes 24 to 27 of the entry hold the unpacked size, lowest byte first. 0x30 in the top one
    // claims 48 * 16 MiB = 768 MiB.
    huge[directory + 27] = 0x30; // The top byte of the size.
    ExpectRefusal(folder.Write("huge.qrxprt", huge), StringId::TooLarge);

    // The newest supported version is 13000, so this is the first one beyond it.
    ExpectRefusal(Pack(kPart, {{"_DL_VERSION_13001/DLUpdateStamp", {}}}), StringId::FutureVersion);
    EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr("Quarrix 2020.")));
    // A result without a message of its own gives an empty text.
    EXPECT_EQ(LoadResultMessage(QXXDLReader_FileLoadResult{11}), "");

    // None of the refusals above may leave anything behind that hinders a good import.
    EXPECT_TRUE(Import(Pack(kPart)));
}

TEST_F(ImporterTest, ExceptionEndsInAMessageWithEverythingClosedAndForgotten)
{
    const EString path = Pack(kPart);
    FontRecord font;
    Progress progress;
    progress.step = [&] {
        // Each report sets both styles as an import in progress might leave them. The font is a
        // local of this test, so a pointer to it must not survive.
        g_drawingStyle.openKey = SegOpenByKey(document.model.key);
        g_textState.font = &font;
        // Throws only once the reader has the file open, so that the clean-up has a file to close.
        if (QXDLSTGOpenManger::Get().GetFile(path.GetAsWide()))
            throw std::bad_alloc();
    };

    EXPECT_FALSE(Import(path, &progress));

    EXPECT_THAT(MessageTexts(), ElementsAre(LoadText(StringId::UnexpectedError).GetAsUTF8()));
    EXPECT_EQ(g_drawingStyle.openKey, kNoKey);
    EXPECT_EQ(g_textState.font, nullptr);
    EXPECT_EQ(GetQXDL_Callbacks(), nullptr);
    EXPECT_EQ(QXDLSTGOpenManger::Get().GetFile(path.GetAsWide()), nullptr);
}

// The document itself can be read; the lack of a view alone makes the import fail.
TEST_F(ImporterTest, DocumentWithoutAViewIsNoSuccess)
{
    viewer.thread.currentView = nullptr;
    document.DestroyView();

    EXPECT_FALSE(Import(Pack(kPart)));
}

TEST_F(ImporterTest, FutureVersionPolicyOneAsks)
{
    EXPECT_FALSE(ImportFutureVersion(1));
    EXPECT_EQ(MessageTexts().front(),
              "Do you want to open future version (14000) file ?\nSupported file version : 13000");

    viewer.answerToQuestions = MessageAnswer::Yes;
    // The setting is now 0, but the 1 read by the first import still holds, so the question comes
    // again and is answered with Yes.
    EXPECT_TRUE(ImportFutureVersion(0)) << "the policy is read once";
}

TEST_F(ImporterTest, FutureVersionPolicyTwoOpensInSilence)
{
    EXPECT_TRUE(ImportFutureVersion(2));
    EXPECT_THAT(viewer.messages, IsEmpty());
}

TEST_F(ImporterTest, ProgressIsScaledButNeverUp)
{
    Progress progress;
    ReaderCallbacks callbacks(document, &progress);
    // 0.5 * 0.5 gives 0.25, while a scale of 3 counts as 1 and leaves 0.5 as it is.
    for (const float scale : {0.5F, 3.0F}) {
        callbacks.SetProgressScale(scale);
        callbacks.ReportProgress(0.5F);
    }

    EXPECT_THAT(progress.fractions, ElementsAre(0.25F, 0.5F));
    EXPECT_EQ(callbacks.EndProgress(), 42);
    EXPECT_EQ(callbacks.GetResourceText(), LoadText(StringId::Reading));
}
