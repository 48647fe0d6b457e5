// A document that is open in the viewer.
#pragma once

#include "platform/viewer/extensions.h"
#include "platform/viewer/scene.h"

#include <map>
#include <vector>

class EKT_MaterialMgr;
class EKT_SceneMgr;
class HoopsModel;

class EDocument {
public:
    /// Null while the document has no view.
    virtual HoopsView* GetHoopsView() = 0;
    virtual HoopsModel* GetHoopsModel() = 0;
    virtual EScnScene& Scene() = 0;
    virtual bool IsRefreshable() const = 0;
    virtual EExtensionList<EI_Doc_Extension>& GetExtensionList() = 0;
    virtual EKT_MaterialMgr& KTMaterialMgr() = 0;
    virtual EKT_SceneMgr& KTSceneMgr() = 0;

    std::vector<EString> textureFiles;            ///< The full paths of the CAD product's texture files.
    std::map<EString, EString> textureFileByName; ///< Those that the document has asked for.

protected:
    ~EDocument() = default;
};
