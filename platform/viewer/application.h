// The viewer's application object.
#pragma once

#include "platform/viewer/extensions.h"

#include <vector>

class EI_Application {
public:
    static EI_Application& Get();

    /// The open documents, the newest last.
    virtual std::vector<EDocument*> GetDocuments() const = 0;

protected:
    ~EI_Application() = default;
};

class EApplication : public EI_Application {
public:
    static EApplication& GetApplication();

    virtual EExtensionList<EI_App_Extension>& GetExtensionList() = 0;

protected:
    ~EApplication() = default;
};
