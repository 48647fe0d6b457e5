/*
 * Sets up what the module needs while it is loaded, and gives it back at the end. DllMain stores
 * the instance handle before it passes the event on, because InitInstance hands that handle to the
 * COM module.
 */
#include "addin/module/entry/application_win32.h"

#include "addin/core/resources.h"
#include "addin/module/locales.h"
#include "platform/utilities/system.h"

#include <clocale>
#include <utility>

CDisplayListsApp theApp;

namespace {

// As in type_library.idl.
constexpr GUID kTypeLibraryId = {
    0x7C1D52E4, 0x3B69, 0x4F0A, {0x9D, 0x37, 0x5E, 0x82, 0xA6, 0xC4, 0x1B, 0x90}};

} // namespace

const MessageMap* CDisplayListsApp::GetMessageMap() const
{
    static const MessageMap map{.base = CWinApp::GetMessageMap()};
    return &map;
}

bool CDisplayListsApp::InitInstance()
{
    comModule.Init(instance, kTypeLibraryId);
    g_resourceModule = ResourceHandleSetter::LoadResourceDLL("VantixQXDisplayListsRes.dll");
    // Applied in the order given, since a later setting replaces an earlier one of the same
    // category.
    for (const auto& [category, name] :
         StartUpLocales(GetUserDefaultLangID(), Utils::GetSystemDefaultUILanguge()))
        _wsetlocale(category, name);
    return CWinApp::InitInstance();
}

int CDisplayListsApp::ExitInstance()
{
    // The handle is null if the library did not load. The exchange clears the global before the
    // library is freed.
    if (g_resourceModule)
        FreeLibrary(std::exchange(g_resourceModule, nullptr));
    comModule.Term();
    return CWinApp::ExitInstance();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    theApp.instance = instance;
    return theApp.OnModuleEvent(reason);
}
