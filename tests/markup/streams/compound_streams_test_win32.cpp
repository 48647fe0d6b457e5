/*
 * Checks how a save into a compound file behaves when a step of it fails, and which streams a save
 * removes and a load picks. Wrappers stand between the save and the real storage: opening the
 * inner storage, creating, destroying, writing and committing ask one shared callback whether to
 * fail, and otherwise go on to the wrapped object. The test class also listens for the event that
 * follows a save and tries to open the file at that moment, which shows whether the save had let
 * go of it by then.
 */
#include "markup/streams/compound_streams_win32.h"

#include "platform/reader/storage.h"
#include "tests/markup/streams/saved_document.h"

#include <utility>

namespace {

using StepFails = std::function<bool()>;

// Stands in front of a storage or a stream, so that the steps which write may fail.
template <class Interface>
class Failing : public Interface {
public:
    explicit Failing(const StepFails& fails) : stepFails(fails) {}
    // Release deletes through this base class, so the destructor has to be virtual for the derived
    // wrapper to be destroyed properly.
    virtual ~Failing() = default;

    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT Commit(DWORD flags) override { return stepFails() ? STG_E_MEDIUMFULL : real->Commit(flags); }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }

    // A reference, so that the root, the storages opened from it and their streams ask the same
    // callback and their steps form one sequence. The callback must outlive every wrapper.
    const StepFails& stepFails;
    CComPtr<Interface> real;

private:
    // Starting at one makes the creator's raw pointer an owned reference, which is handed to the
    // caller's out parameter without a further AddRef.
    ULONG m_references = 1;
};

struct FailingStream final : Failing<IStream> {
    using Failing::Failing;

    // A write that fails is a short one, which reports success.
    HRESULT Write(const void* bytes, ULONG size, ULONG* written) override
    {
        // With 7 bytes and a failing step, 3 go to the real stream. The caller can notice this by
        // comparing the written count with the size, not by the result code.
        return real->Write(bytes, stepFails() ? size / 2 : size, written);
    }

    // A save that came to rely on one of these calls would get an error from the wrapper and not
    // reach the real stream.
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT Clone(IStream**) override { return E_NOTIMPL; }
};

struct FailingStorage final : Failing<IStorage> {
    using Failing::Failing;

    HRESULT OpenStorage(LPCWSTR name, IStorage*, DWORD mode, SNB, DWORD, IStorage** result) override
    {
        if (stepFails())
            return STG_E_ACCESSDENIED;
        // The inner storage is wrapped too, since otherwise the steps taken inside it would go
        // straight to the real file and could not be made to fail.
        auto* storage = new FailingStorage(stepFails);
        *result = storage;
        return real->OpenStorage(name, nullptr, mode, nullptr, 0, storage->real.Receive());
    }
    HRESULT CreateStream(LPCWSTR name, DWORD mode, DWORD, DWORD, IStream** result) override
    {
        if (stepFails())
            return STG_E_MEDIUMFULL;
        auto* stream = new FailingStream(stepFails);
        *result = stream;
        return real->CreateStream(name, mode, 0, 0, stream->real.Receive());
    }
    HRESULT DestroyElement(LPCWSTR name) override
    {
        return stepFails() ? STG_E_ACCESSDENIED : real->DestroyElement(name);
    }

    HRESULT OpenStream(LPCWSTR, void*, DWORD, DWORD, IStream**) override { return E_NOTIMPL; }
    HRESULT CreateStorage(LPCWSTR, DWORD, DWORD, DWORD, IStorage**) override { return E_NOTIMPL; }
    HRESULT CopyTo(DWORD, const IID*, SNB, IStorage*) override { return E_NOTIMPL; }
    HRESULT MoveElementTo(LPCWSTR, IStorage*, LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT EnumElements(DWORD, void*, DWORD, IEnumSTATSTG**) override { return E_NOTIMPL; }
    HRESULT RenameElement(LPCWSTR, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT SetElementTimes(LPCWSTR, const FILETIME*, const FILETIME*, const FILETIME*) override
    {
        return E_NOTIMPL;
    }
    HRESULT SetClass(REFCLSID) override { return E_NOTIMPL; }
    HRESULT SetStateBits(DWORD, DWORD) override { return E_NOTIMPL; }
};

class CompoundStreamsTest : public SavedDocumentTest, public EventListener {
protected:
    CompoundStreamsTest() { viewer.thread.dispatcher.Subscribe(&kMarkupSaved, this); }

    // The viewer may look into the document as soon as it hears of the save, and the reader opens it only
    // while nobody writes to it.
    const void* GetIdentity() const override { return this; }
    // The count rises when the file can be opened during the event, so an event sent while the
    // save still held the file would be missing from it.
    void Invoke(HostEvent& /*event*/) override
    {
        if (suFileStorage::createStorage(request.file.GetPathAndFile().GetAsWide())->isOpen())
            ++eventsWithTheFileFree;
    }

    static constexpr EventId kMarkupSaved = 102;
    int eventsWithTheFileFree = 0;
};

} // namespace

TEST_F(CompoundStreamsTest, SaveThatFailsAtAnyStepChangesNothing)
{
    MakeFile(StorageForm::CompoundFile, {{"VantixMarkup", Bytes("earlier markup")}});
    AddSomeOfEach();
    // A text this long does not fit into one block, which adds steps where a stream is already
    // partly written when the failure comes.
    Add("Reviews/review1", "text", std::string(40'000, 'x'));
    document.view->builtFromDisplayLists = false;
    document.model.configurationName = "Default";

    const int steps = FailEachStepInTurn([&](const StepFails& stepFails) {
        auto* failing = new FailingStorage(stepFails);
        CComPtr<IStorage> root;
        *root.Receive() = failing;
        // In transacted mode, changes reach the file when the root is committed. Releasing the
        // root without that commit drops them, which is how an abandoned save leaves the file as
        // it was.
        failing->real = OpenCompoundFile(request.file.GetPathAndFile(), STGM_TRANSACTED | STGM_READWRITE);
        // Moving the root leaves no reference behind in this lambda, so the save can close the
        // file before it tells the viewer.
        return SaveIntoRootStorage(std::move(root), document);
    });

    // "Contents" is opened; four streams are removed, created and written, two of them in two blocks; two
    // commits.
    EXPECT_EQ(steps, 1 + 4 * 3 + 2 + 2);
    // Every save but the one that could not open "Contents" has gathered the review.
    EXPECT_EQ(eventsWithTheFileFree, steps);
    // The sum above is 17 steps that can fail. The save in which none of them does has replaced
    // the earlier markup.
    EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());
}

// The model has no reviews and no stamps here. The streams must be absent afterwards, not merely
// empty, and that includes the one belonging to the configuration "Blue".
TEST_F(CompoundStreamsTest, StreamsWithNothingToHoldAreRemoved)
{
    const CByteArray earlier = Bytes("earlier");
    MakeFile(StorageForm::CompoundFile,
             {{"Vantix", earlier}, {"VantixMarkup", earlier}, {"VantixMarkupBlue", earlier}});
    document.model.configurationName = "Blue";

    EXPECT_TRUE(Save());

    for (const char* name : {"Vantix", "VantixMarkup", "VantixMarkupBlue"})
        EXPECT_EQ(Stored(name), std::nullopt) << name;
}

TEST_F(CompoundStreamsTest, ConfigurationsOwnStreamIsLoadedInPlaceOfThePlainOne)
{
    Streams streams;
    for (const std::string name :
         {"VantixMarkup", "VantixMarkupBlue", "VantixMarkupExplodedBlue", "VantixMarkup<NONE>"}) {
        // The same review is marked with the name of the stream it is about to be stored in, so
        // after loading, this option tells which stream was read.
        Add("Reviews/review1", "from", name);
        streams[name] = MarkupStream();
    }
    // "Red" has no stream of its own, exploded or not, and falls back to the plain one. "<NONE>"
    // gets the plain one although the file holds a stream with its name, and a zip file gives the
    // plain one even for "Blue".
    const std::tuple<StorageForm, const char*, bool, const char*> cases[] = {
        {StorageForm::CompoundFile, "Blue", false, "VantixMarkupBlue"},
        {StorageForm::CompoundFile, "Blue", true, "VantixMarkupExplodedBlue"},
        {StorageForm::CompoundFile, "Red", true, "VantixMarkup"},
        {StorageForm::CompoundFile, "<NONE>", false, "VantixMarkup"},
        {StorageForm::Zip, "Blue", false, "VantixMarkup"},
    };

    for (const auto& [form, configuration, exploded, expected] : cases) {
        MakeFile(form, streams);
        document.model.configurationName = configuration;
        document.model.exploded = exploded;
        Reopen();
        EXPECT_EQ(Option("Reviews/review1", "from"), expected);
    }
}
