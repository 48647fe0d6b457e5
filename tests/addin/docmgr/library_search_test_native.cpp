// The search on a machine whose shared libraries the doubles declare.
#include "addin/docmgr/library_search.h"

#include "tests/support/doubles/docmgr.h"
#include "tests/support/scene_test.h"

namespace {

/// Outside the CAD product's installation, where the shared libraries are the one place left to look.
class LibrarySearchTest : public SceneTest {
protected:
    LibrarySearchTest() { viewer.thread.insideCadInstall = false; }
};

} // namespace

TEST_F(LibrarySearchTest, OldestLibraryThatIsAcceptedHasMajorVersion28)
{
    const EString path = "c:\\shared\\qxdocumentmgr.dll";
    for (const auto& [version, expected] : {std::pair{0, ""},
                                            {27, ""},
                                            {28, "c:\\shared\\qxdocumentmgr.dll"},
                                            {29, "c:\\shared\\qxdocumentmgr.dll"}}) {
        g_sharedLibraries = {{path, version}};
        g_docMgrPath = kDocMgrNotSearchedYet;
        EXPECT_EQ(FindDocMgrLibrary(), expected) << "version " << version;
    }
}
