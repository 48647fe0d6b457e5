// The fixture of tests that take a file down the whole import road.
#pragma once

#include "standin/reader/packing.h"
#include "tests/support/folders.h"
#include "tests/support/scene_test.h"

class ImportTest : public SceneTest {
protected:
    ImportTest();

    /// Writes a document with these display lists, which are JSON, and these other streams. Returns its path.
    EString Pack(std::string_view displayLists, standin::Streams streams = {},
                 standin::StorageForm form = standin::StorageForm::Zip) const;
    /// Into the fixture's document, with the display-list importer.
    bool Import(const EString& path, ImportProgress* progress = nullptr);

    TemporaryFolder folder;
};
