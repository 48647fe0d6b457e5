// A document that is open in the viewer.
#pragma once

#include "platform/viewer/extensions.h"
#include "platform/viewer/scene.h"

class HoopsModel;

class EDocument {
public:
    /// Null while the document has no view.
    virtual HoopsView* GetHoopsView() = 0;
    virtual HoopsModel* GetHoopsModel() = 0;
    virtual EScnScene& Scene() = 0;
    virtual EExtensionList<EI_Doc_Extension>& GetExtensionList() = 0;

protected:
    ~EDocument() = default;
};
