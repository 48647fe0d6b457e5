/*
 * Looks up the installation through a private registry, where a program id leads to a class id and
 * that to a server command, whose folder is the start of the search for the data folder.
 */
#include "model3d/appearance/data_folder.h"

#include "tests/support/folders.h"
#include "tests/support/private_registry_win32.h"
#include "tests/support/scene_test.h"

namespace {

class RegisteredDataFolderTest : public testing::Test {
protected:
    void Register(const EString& progId, const EString& classId, const EString& server)
    {
        registry.Set(progId + "\\CLSID", "", classId);
        registry.Set("CLSID\\" + classId + "\\LocalServer32", "", server);
    }

    PrivateRegistry registry{HKEY_CLASSES_ROOT};
};

} // namespace

TEST_F(RegisteredDataFolderTest, VersionedProgIdComesFirst)
{
    EXPECT_EQ(GetCadInstallFolder(), "");
    Register("QrxCad.Application", "{1}", "C:\\Any\\X.exe");
    EXPECT_EQ(GetCadInstallFolder(), "C:\\Any");
    Register("QrxCad.Application.28", "{2}", "C:\\V28\\X.exe");
    EXPECT_EQ(GetCadInstallFolder(), "C:\\V28");
    // The versioned id now names a class without a server, and the lookup ends there instead of
    // falling back to {1}.
    registry.Set("QrxCad.Application.28\\CLSID", "", "{no server}");
    EXPECT_EQ(GetCadInstallFolder(), "");
}

TEST_F(RegisteredDataFolderTest, FirstFolderFoundIsKeptWhateverItsAlphabet)
{
    const TemporaryFolder folder;
    Register("QrxCad.Application", "{1}", folder.PathOf("設計/B/App/X.exe"));
    // A file named Data does not count as the folder. The empty result is not kept either, so the
    // next call searches again.
    folder.Write("設計/B/App/Data", "a file, not a folder");
    EXPECT_EQ(GetCadDataFolder(), "");

    folder.Write("設計/qrxcad/DATA/any", "");
    EXPECT_EQ(GetCadDataFolder(), folder.PathOf("設計/qrxcad/DATA"));

    // The new registration changes nothing, because a folder once found is kept.
    Register("QrxCad.Application", "{1}", "C:\\Elsewhere\\X.exe");
    EXPECT_EQ(GetCadDataFolder(), folder.PathOf("設計/qrxcad/DATA"));
}
