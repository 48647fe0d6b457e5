#include "tests/markup/streams/saved_document.h"

#include "markup/streams/loading.h"
#include "markup/streams/markup_saver.h"
#include "platform/reader/storage.h"
#include "standin/foundation/disk.h"
#include "standin/reader/packing.h"

void SavedDocumentTest::MakeFile(StorageForm form, const Streams& streams)
{
    standin::Streams all = {{standin::kDisplayListsStream, Bytes("{}")}};
    for (const auto& [name, bytes] : streams)
        all["Contents/" + name] = bytes;
    standin::WriteDocument(
        request.file.GetPathAndFile(),
        form == StorageForm::Zip ? standin::StorageForm::Zip : standin::StorageForm::Compound, all);
}

CByteArray SavedDocumentTest::FileBytes() const
{
    return standin::ReadWholeFile(request.file.GetPathAndFile()).value();
}

std::optional<CByteArray> SavedDocumentTest::Stored(const EString& name) const
{
    using enum suFileStorage::Access;
    using enum suFileStorage::Item;
    const auto storage = suFileStorage::createStorage(request.file.GetPathAndFile().GetAsWide());
    if (!storage->openItem(Read, L"Contents", Storage) || !storage->openItem(Read, name.GetAsWide(), Stream))
        return std::nullopt;
    CByteArray bytes(storage->getUncompressedStreamSize());
    storage->getArchive().Read(bytes);
    return bytes;
}

bool SavedDocumentTest::Save() { return MarkupSaver().Save(request.file, document); }

void SavedDocumentTest::Reopen()
{
    ClearModel();
    AddConfigurations({"Default"});
    LoadMarkupAndStamps(request, document);
}

int SavedDocumentTest::FailEachStepInTurn(const std::function<bool(const std::function<bool()>&)>& save)
{
    const CByteArray file = FileBytes();
    const std::string scene = ModelText();
    for (int failing = 0;; ++failing) {
        SCOPED_TRACE(testing::Message() << "step " << failing << " fails");
        int steps = 0;
        const bool saved = save([&] { return steps++ == failing; });

        EXPECT_EQ(saved, steps <= failing);
        EXPECT_EQ(FileBytes() != file, saved);
        EXPECT_EQ(ModelText(), scene);
        EXPECT_TRUE(ScratchIsGone());
        if (steps <= failing)
            return steps;
    }
}
