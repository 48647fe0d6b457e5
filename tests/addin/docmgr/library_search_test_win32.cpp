#include "addin/docmgr/library_search.h"

#include "addin/core/scope_exit.h"
#include "addin/docmgr/exports.h"
#include "addin/docmgr/missing_dialog.h"
#include "addin/docmgr/server.h"
#include "platform/classlib/activation_scope_win32.h"
#include "platform/classlib/com_apartment_win32.h"
#include "platform/docmgr/interfaces_win32.h"
#include "platform/utilities/system.h"
#include "standin/foundation/disk.h"
#include "tests/support/folders.h"
#include "tests/support/private_registry_win32.h"
#include "tests/support/scene_test.h"

#include <deque>

#include <commctrl.h>
#include <objbase.h>

using testing::ElementsAre;

namespace {

constexpr int kDownloadLink = 1033;
constexpr int kHelpLink = 1035;

/// What the user does, each time that the dialog comes up.
std::deque<std::function<void(HWND)>> g_userSteps;

void Press(HWND dialog, int button) { SendDlgItemMessageW(dialog, button, BM_CLICK, 0, 0); }
void Cancel(HWND dialog) { Press(dialog, IDCANCEL); }

BOOL CALLBACK ActOnDialog(HWND window, LPARAM)
{
    if (!GetDlgItem(window, IDOK))
        return TRUE;
    if (g_userSteps.empty()) {
        ADD_FAILURE() << "the dialog came up once too often";
        Cancel(window);
    } else {
        g_userSteps.front()(window);
        g_userSteps.pop_front();
    }
    return FALSE;
}

void CALLBACK LookForDialog(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), ActOnDialog, 0);
}

/// The viewer runs outside the CAD product's installation, on a machine where nothing is registered.
class LibrarySearchTest : public SceneTest {
protected:
    LibrarySearchTest() { viewer.thread.insideCadInstall = false; }
    ~LibrarySearchTest() override
    {
        KillTimer(nullptr, m_timer);
        EXPECT_TRUE(g_userSteps.empty()) << "the dialog did not come up";
    }

    /// A copy of the library, with another major version in its version resource.
    EString Install(const EString& name, std::uint8_t majorVersion = 28)
    {
        constexpr std::uint8_t kSignature[] = {0xBD, 0x04, 0xEF, 0xFE};
        CByteArray bytes = standin::ReadWholeFile(besideViewer).value();
        std::ranges::search(bytes, kSignature).begin()[offsetof(VS_FIXEDFILEINFO, dwFileVersionMS) + 2] =
            majorVersion;
        return folder.Write(name, bytes);
    }

    void RegisterServer(const EString& path)
    {
        // COM reads the machine's own registry, so the ProgID comes from the library's manifest.
        m_progId.emplace(besideViewer.GetAsWide());
        CLSID classId;
        wchar_t text[39];
        ASSERT_EQ(CLSIDFromProgID(L"QxDocumentMgr.QxDMClassFactory", &classId), S_OK);
        StringFromGUID2(classId, text, std::size(text));
        m_classes.Set(EString("CLSID\\") + text + "\\InprocServer32", "", path);
    }

    /// Under the class that the module creates its sessions with.
    void RegisterFactory(const EString& path)
    {
        wchar_t text[39];
        StringFromGUID2(CLSID_DocMgrFactory, text, std::size(text));
        m_classes.Set(EString("CLSID\\") + text + "\\InprocServer32", "", path);
    }

    void RegisterLocalServer(const EString& command)
    {
        wchar_t text[39];
        StringFromGUID2(CLSID_DocMgrFactory, text, std::size(text));
        m_classes.Set(EString("CLSID\\") + text + "\\LocalServer32", "", command);
    }

    void RegisterShared(const EString& path)
    {
        m_machine.Set("Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs", path, 1);
    }

    static EString SearchAnew()
    {
        g_docMgrPath = kDocMgrNotSearchedYet;
        return FindDocMgrLibrary();
    }

    const EString besideViewer = LocalUtils::GetViewerDir() + "\\qxdocumentmgr.dll";
    const TemporaryFolder folder;

private:
    const PrivateRegistry m_classes{HKEY_CLASSES_ROOT};
    const PrivateRegistry m_machine{HKEY_LOCAL_MACHINE};
    std::optional<ActivationScope> m_progId;
    const UINT_PTR m_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, LookForDialog);
};

TEST_F(LibrarySearchTest, ViewersFolderComesBeforeTheComServerAndThatBeforeTheSharedList)
{
    EString shared = Install("Shared/QXDOCUMENTMGR.DLL", 30);
    RegisterShared(Install("a.dll"));
    RegisterShared(shared);
    RegisterShared(Install("z.dll"));
    EXPECT_EQ(SearchAnew(), shared.MakeLower());

    RegisterServer(folder.PathOf("server.dll"));
    EXPECT_EQ(SearchAnew(), shared) << "the server's file is not there yet";

    const EString server = Install("server.dll");
    EXPECT_EQ(FindDocMgrLibrary(), shared) << "the first result stays";
    EXPECT_EQ(SearchAnew(), server);

    viewer.thread.insideCadInstall = true;
    EXPECT_EQ(SearchAnew(), besideViewer);
}

TEST_F(LibrarySearchTest, LibraryThatIsTooOldOrHasNoVersionIsNoLibrary)
{
    RegisterServer(Install("server.dll", 27));
    g_userSteps = {Cancel, Cancel};
    EXPECT_EQ(SearchAnew(), "");

    folder.Write("server.dll",
                 standin::ReadWholeFile(LocalUtils::GetViewerDir() + "\\VantixStandIns.dll").value());
    EXPECT_EQ(SearchAnew(), "");
}

TEST_F(LibrarySearchTest, CancelEndsTheSearchForGood)
{
    g_userSteps = {Cancel};
    EXPECT_EQ(SearchAnew(), "");

    RegisterShared(Install("qxdocumentmgr.dll"));
    EXPECT_EQ(FindDocMgrLibrary(), "");
}

TEST_F(LibrarySearchTest, OkSearchesAgainUntilTheLibraryIsInstalled)
{
    const auto confirm = [](HWND dialog) { Press(dialog, IDOK); };
    const auto installAndConfirm = [&](HWND dialog) {
        RegisterShared(Install("qxdocumentmgr.dll"));
        confirm(dialog);
    };
    g_userSteps = {confirm, installAndConfirm};

    EXPECT_EQ(SearchAnew(), folder.PathOf("qxdocumentmgr.dll").MakeLower());
}

TEST_F(LibrarySearchTest, PathWithoutItsFolderIsNeitherFoundNorLoadedNorServed)
{
    // A library beside the user's document, in the current folder.
    Install("qxdocumentmgr.dll");
    wchar_t before[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().GetAsWide().c_str()));
    const ScopeExit restore([&] { SetCurrentDirectoryW(before); });
    const ComApartment apartment;

    for (const char* path : {"qxdocumentmgr.dll", ".\\qxdocumentmgr.dll"}) {
        SCOPED_TRACE(path);
        RegisterServer(path);
        RegisterFactory(path);
        RegisterShared(path);
        g_userSteps = {Cancel};
        EXPECT_EQ(SearchAnew(), "");
        EXPECT_EQ(LoadDocMgrExports(path).getTable, nullptr);
        EXPECT_EQ(DocMgrAssemblyReader::Create(), nullptr);
    }

    // As it is when the server is registered with its folder.
    RegisterFactory(besideViewer);
    EXPECT_NE(LoadDocMgrExports(besideViewer).getTable, nullptr);
    EXPECT_NE(DocMgrAssemblyReader::Create(), nullptr);

    // A local server that COM might start in its place.
    for (const auto& [command, served] :
         {std::pair{"qxdocmgr.exe /automation", false}, {"\"C:\\viewer\\qxdocmgr.exe\" /automation", true}}) {
        SCOPED_TRACE(command);
        RegisterLocalServer(command);
        EXPECT_EQ(DocMgrAssemblyReader::Create() != nullptr, served);
    }
}

TEST_F(LibrarySearchTest, DialogsLinksLeadToTheDownloadAndToTheHelp)
{
    LITEM download = {.mask = LIF_ITEMINDEX | LIF_URL};
    g_userSteps = {[&](HWND dialog) {
        SendDlgItemMessageW(dialog, kDownloadLink, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&download));
        SetFocus(GetDlgItem(dialog, kHelpLink));
        SendDlgItemMessageW(dialog, kHelpLink, WM_KEYDOWN, VK_RETURN, 0);
        Cancel(dialog);
    }};

    EXPECT_FALSE(ShowDocMgrMissingDialog());
    EXPECT_STREQ(download.szUrl, kDocMgrDownloadPage);
    EXPECT_THAT(viewer.helpTopicsShown, ElementsAre("c_ProductInstallations"));
}

} // namespace
