// The application object, which starts and ends with the module.
#pragma once

#include "platform/classlib/module_win32.h"

class CDisplayListsApp final : public CWinApp {
public:
    const MessageMap* GetMessageMap() const override;
    bool InitInstance() override;
    int ExitInstance() override;

    HINSTANCE instance = nullptr;
    CComModule comModule;
};

extern CDisplayListsApp theApp;
