// The six functions through which the viewer and COM reach the module.
#include "addin/core/host_context.h"
#include "addin/import/display_list_importer.h"
#include "addin/module/add_in_object.h"
#include "addin/module/entry/application_win32.h"
#include "markup/ole/extensions.h"
#include "platform/viewer/application.h"

extern "C" AddIn* VantixInitAddIn(HostContext* context)
{
    EApplication::GetApplication().GetExtensionList().AddExtension(std::make_unique<OleAppExtension>());
    // A plain new, because the object deletes itself in Destroy. Until then it belongs to the
    // caller.
    AddIn* addIn = new AddInObject;
    g_hostContext = context;
    return addIn;
}

// Offers the display list importer alone: no importer for embedded data, no saver and no OLE
// extension.
extern "C" void VantixInitAddInForMDReading(HandlerRegistry* registry)
{
    if (registry)
        registry->AddImporter(std::make_unique<DisplayListImporter>());
}

STDAPI DllCanUnloadNow()
{
    // Both conditions must hold. A single lock still counted by the COM module gives S_FALSE,
    // which tells COM to keep the module loaded.
    return theApp.CanUnloadNow() && theApp.comModule.GetLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    return theApp.comModule.GetClassObject(classId, interfaceId, object);
}

STDAPI DllRegisterServer() { return theApp.comModule.RegisterServer(); }
STDAPI DllUnregisterServer() { return theApp.comModule.UnregisterServer(); }
