// A document on disk to save into and to load from.
#pragma once

#include "markup/streams/stream_names.h"
#include "tests/markup/streams/markup_fixture.h"
#include "tests/support/folders.h"

class SavedDocumentTest : public MarkupTest {
protected:
    using Streams = std::map<std::string, CByteArray>;

    /// Its "Contents" holds the streams, and one of the CAD product's.
    void MakeFile(StorageForm form, const Streams& streams = {});
    CByteArray FileBytes() const;
    /// A stream of "Contents"; nothing when there is none.
    std::optional<CByteArray> Stored(const EString& name) const;

    bool Save();
    /// Loads the markup and the stamps into a model that has only the configuration "Default".
    void Reopen();

    /// Runs a save whose first step on the storage fails, then one whose second does, and so on until one
    /// gets through. Expects that none before it changes anything, and returns their number.
    int FailEachStepInTurn(const std::function<bool(const std::function<bool()>& stepFails)>& save);

    TemporaryFolder folder;
    ImportRequest request{EFile(folder.PathOf("plate.qrxprt"))};
};
