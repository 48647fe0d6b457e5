#include "markup/streams/zip_elements.h"

#include "platform/classlib/exceptions.h"
#include "tests/markup/streams/saved_document.h"

namespace {

// The reader's manager and its storage, except that the steps which write may fail.
class FailingZip final : public QXDLSTGOpenManger, public suFileStorage, CFile {
public:
    explicit FailingZip(std::function<bool()> stepFails) : m_stepFails(std::move(stepFails)) {}

    suFileStorage* open(const CString& path) override
    {
        m_storage = m_stepFails() ? nullptr : Get().open(path);
        return GetFile(path);
    }
    suFileStorage* GetFile(const CString&) override { return m_storage ? this : nullptr; }
    void close(const CString& path) override { Get().close(path); }
    void closeall() override { Get().closeall(); }

    bool isOpen() const override { return m_storage->isOpen(); }
    bool openItem(Access access, const CString& name, Item item, int flags) override
    {
        return (access == Access::Read || !m_stepFails()) && m_storage->openItem(access, name, item, flags);
    }
    void closeStream() override { m_storage->closeStream(); }
    void closeStorage() override { m_storage->closeStorage(); }
    bool saveStorage(int mode, int compression) override
    {
        return !m_stepFails() && m_storage->saveStorage(mode, compression);
    }
    CArchive& getArchive() override { return m_archive; }
    std::uint64_t getUncompressedStreamSize() const override { return 0; }
    int loadDLVersion() override { return 0; }
    void prepareContext() override {}
    void* getContext() override { return nullptr; }

private:
    void Write(std::span<const std::uint8_t> bytes) override
    {
        if (m_stepFails())
            throw CFileException("the disk is full");
        m_storage->getArchive().Write(bytes);
    }
    std::size_t Read(std::span<std::uint8_t>) override { return 0; }
    std::uint64_t GetLength() const override { return 0; }
    std::uint64_t GetPosition() const override { return 0; }

    std::function<bool()> m_stepFails;
    suFileStorage* m_storage = nullptr;
    CArchive m_archive{*this};
};

class ZipElementsTest : public SavedDocumentTest, public EventListener {
protected:
    ZipElementsTest() { viewer.thread.dispatcher.Subscribe(&kMarkupSaved, this); }

    // The viewer may look into the document as soon as it hears of the save.
    const void* GetIdentity() const override { return this; }
    void Invoke(HostEvent& /*event*/) override
    {
        EXPECT_EQ(QXDLSTGOpenManger::Get().GetFile(request.file.GetPathAndFile().GetAsWide()), nullptr);
        ++eventCount;
    }

    static constexpr EventId kMarkupSaved = 102;
    int eventCount = 0;
};

} // namespace

TEST_F(ZipElementsTest, SaveThatFailsAtAnyStepChangesNothing)
{
    MakeFile(StorageForm::Zip, {{"VantixMarkup", Bytes("earlier markup")}});
    AddSomeOfEach();
    document.view->builtFromDisplayLists = false;
    document.model.configurationName = "Default";

    const int steps = FailEachStepInTurn([&](const auto& stepFails) {
        FailingZip zip(stepFails);
        const CString path = request.file.GetPathAndFile().GetAsWide();
        const bool saved = SaveIntoZip(zip, path, document);
        EXPECT_EQ(QXDLSTGOpenManger::Get().GetFile(path), nullptr);
        return saved;
    });

    // The file and "Contents" are opened, four streams are opened and written, and the file is saved.
    EXPECT_EQ(steps, 2 + 4 * 2 + 1);
    // Every save but the one that could not open the file has gathered the review.
    EXPECT_EQ(eventCount, steps);
    EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());
    EXPECT_NE(Stored("Vantix"), std::nullopt);
}

TEST_F(ZipElementsTest, ElementWithNothingToHoldIsEmptiedButNotCreated)
{
    MakeFile(StorageForm::Zip, {{"VantixMarkup", Bytes("earlier")}});
    document.model.configurationName = "Blue";
    EXPECT_TRUE(Save());

    EXPECT_EQ(Stored("VantixMarkup"), CByteArray());
    EXPECT_EQ(Stored("VantixMarkupBlue"), std::nullopt);
}

TEST_F(ZipElementsTest, DamagedMarkupHindersNeitherTheStampsNorTheNextSave)
{
    AddSomeOfEach();
    MakeFile(StorageForm::Zip, {{"VantixMarkup", MarkupStream()}, {"VantixStamps", StampsStream()}});
    CByteArray file = FileBytes();
    // An element's data follows the first mention of its name.
    *std::ranges::search(file, Bytes("Contents/VantixMarkup")).end() ^= 0xFF;
    folder.Write("plate.qrxprt", file);

    Reopen();
    EXPECT_FALSE(Exists("Reviews"));
    EXPECT_TRUE(Exists("config0/sheet0/stamps/stamp_1"));

    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored("VantixMarkup"), CByteArray());
}
