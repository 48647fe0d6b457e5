// The stamps and the tables' XML sit beside the display lists. A damaged one costs only itself: the import
// goes on, and the reader finds the display lists where they are.
#include "addin/import/watermarks.h"
#include "addin/import/xml_tables.h"
#include "platform/classlib/com_apartment_win32.h"
#include "platform/classlib/exceptions.h"
#include "platform/reader/storage.h"
#include "standin/viewer/tables_win32.h"
#include "tests/support/damaged_zip.h"
#include "tests/support/import_test.h"

using testing::IsEmpty;
using testing::Optional;

namespace {

using enum suFileStorage::Access;
using enum suFileStorage::Item;

constexpr std::string_view kUpdateStamp = "_DL_VERSION_9000/DLUpdateStamp";
constexpr std::string_view kModelStamps = "ModelStamps";
constexpr std::string_view kTables = "qxXmlContents/Tables";
constexpr std::string_view kSideStreams[] = {kUpdateStamp, kModelStamps, kTables};

/// Stale stamps, and tables, which the damage of any one of them must not cost the others.
standin::Streams SideStreams()
{
    return {
        {std::string(kUpdateStamp), {5, 0}},
        {std::string(kModelStamps), {9, 9, 9, 9, 7, 0, 9, 9, 9}},
        {std::string(kTables), Bytes("<a><b/></a>")},
    };
}

/// The reading of a stream that fails after its first byte, as that of a damaged medium does: with an
/// exception, or by ending early without a word.
class BrokenFile final : public CFile {
public:
    explicit BrokenFile(bool throws) : m_throws(throws) {}

    std::size_t Read(std::span<std::uint8_t> buffer) override
    {
        if ((m_position > 0 || buffer.empty()) && !m_throws)
            return 0;
        if (m_position > 0 || buffer.empty())
            throw CFileException("the stream cannot be read");
        buffer[0] = '<';
        return ++m_position;
    }
    void Write(std::span<const std::uint8_t>) override { throw CFileException("not for writing"); }
    std::uint64_t GetLength() const override { return kClaimedLength; }
    std::uint64_t GetPosition() const override { return m_position; }

    static constexpr std::uint64_t kClaimedLength = 100;

private:
    bool m_throws;
    std::size_t m_position = 0;
};

enum class Failure {
    OnOpening,   ///< As the check of a damaged or too large stream refuses it.
    InReading,   ///< The stream opens, and reading it fails after its first byte.
    EndingEarly, ///< The stream opens, and its reading ends after its first byte, as though that were all.
};

/// A document's real storage, but for one stream, which fails.
class FailingStorage final : public suFileStorage {
public:
    FailingStorage(const EString& path, std::string_view stream, Failure failure)
        : m_storage(createStorage(path.GetAsWide())), m_failing(EString(stream).GetAsWide()),
          m_failure(failure)
    {}

    bool isOpen() const override { return m_storage->isOpen(); }
    bool openItem(Access access, const CString& name, Item item, int flags = 0) override
    {
        closeStream();
        if (item == Stream && (m_inside.empty() ? name : m_inside + L"/" + name) == m_failing) {
            if (m_failure == Failure::OnOpening)
                throw CFileException("the stream is damaged");
            m_broken.emplace(m_failure == Failure::InReading);
            return true;
        }
        const bool opened = m_storage->openItem(access, name, item, flags);
        if (opened && item == Storage)
            m_inside = name;
        return opened;
    }
    void closeStream() override
    {
        m_broken.reset();
        m_storage->closeStream();
    }
    void closeStorage() override
    {
        closeStream();
        m_inside.clear();
        m_storage->closeStorage();
    }
    bool saveStorage(int mode, int compression) override { return m_storage->saveStorage(mode, compression); }
    CArchive& getArchive() override { return m_broken ? m_broken->archive : m_storage->getArchive(); }
    std::uint64_t getUncompressedStreamSize() const override
    {
        return m_broken ? BrokenFile::kClaimedLength : m_storage->getUncompressedStreamSize();
    }
    int loadDLVersion() override { return m_storage->loadDLVersion(); }
    void prepareContext() override { m_storage->prepareContext(); }
    void* getContext() override { return m_storage->getContext(); }

    /// The display lists are found from here.
    bool IsAtTheRoot() { return m_storage->openItem(Read, L"Contents", Storage) && (closeStorage(), true); }

private:
    struct Broken {
        explicit Broken(bool throws) : file(throws) {}

        BrokenFile file;
        CArchive archive{file};
    };

    suStorageCleaner m_storage;
    CString m_failing;
    Failure m_failure;
    CString m_inside; ///< One level is all that the steps open.
    std::optional<Broken> m_broken;
};

class SideStreamsTest : public ImportTest {
protected:
    SideStreamsTest()
    {
        document.GetExtensionList().AddExtension(std::unique_ptr<EI_Doc_Extension>(extension));
    }

    ComApartment apartment;
    standin::TableExtension* extension = new standin::TableExtension;
};

} // namespace

TEST_F(SideStreamsTest, DamagedZipEntryIsPassedOverAndTheImportGoesOn)
{
    for (const std::string_view damaged : kSideStreams) {
        SCOPED_TRACE(damaged);
        extension->tables.reset();
        viewer.messages.clear();
        const EString path = Pack("{}", SideStreams());
        DamageZipEntry(path, damaged);

        EXPECT_TRUE(Import(path));
        EXPECT_THAT(MessageTexts(), IsEmpty());
        // The stamps are stale only when both can be read.
        EXPECT_EQ(document.docBase.stampState == StampState::Stale, damaged == kTables);
        if (damaged == kTables)
            EXPECT_EQ(extension->tables, std::nullopt);
        else
            EXPECT_THAT(extension->tables, Optional(testing::ElementsAre("<b/>")));
        document.docBase.stampState = {};
    }
}

TEST_F(SideStreamsTest, StreamThatFailsLeavesTheStorageAtItsRootAndNothingOfItReachesTheViewer)
{
    for (const auto form : {standin::StorageForm::Compound, standin::StorageForm::Zip}) {
        const EString path = Pack("{}", SideStreams(), form);
        for (const Failure failure : {Failure::OnOpening, Failure::InReading, Failure::EndingEarly}) {
            for (const std::string_view failing : kSideStreams) {
                SCOPED_TRACE(testing::Message() << failing << " failing " << static_cast<int>(failure)
                                                << (form == standin::StorageForm::Zip ? " zip" : ""));
                FailingStorage storage(path, failing, failure);
                extension->tables.reset();

                const DisplayListStamps stamps = ReadDisplayListStamps(storage);
                EXPECT_TRUE(storage.IsAtTheRoot());
                LoadXmlTables(storage);
                EXPECT_TRUE(storage.IsAtTheRoot());

                EXPECT_EQ(stamps.displayListStamp, failing == kUpdateStamp ? 0 : 5);
                EXPECT_EQ(stamps.modelStamp, failing == kModelStamps ? 0 : 7);
                if (failing == kTables)
                    EXPECT_EQ(extension->tables, std::nullopt);
                else
                    EXPECT_THAT(extension->tables, Optional(testing::ElementsAre("<b/>")));
            }
        }
    }
}
