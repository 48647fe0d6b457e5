// A running viewer with the add-in loaded into it.
#pragma once

#include "host/dialog_closer_win32.h"
#include "platform/classlib/activation_scope_win32.h"
#include "platform/classlib/com_apartment_win32.h"
#include "standin/viewer/viewer.h"

class Session {
public:
    /// Raises an exception when the add-in cannot be loaded. The viewer's messages go to standard error.
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    standin::Document& NewDocument(const EString& path);
    /// Through the first importer that takes the file. When it fails, a message has said why.
    bool Import(const ImportRequest& request, standin::Document& document);

    standin::Viewer viewer;

private:
    DialogCloser m_dialogCloser;
    ComApartment m_apartment;
    ActivationScope m_docMgrClass; ///< Takes the place of an installer's entries in the registry.
    std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)> m_library;
    std::unique_ptr<HWND__, decltype(&DestroyWindow)> m_window;
    AddIn* m_addIn = nullptr;
};
