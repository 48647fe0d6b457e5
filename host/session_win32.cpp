/*
 * Loads the add-in into a viewer and runs its importers on documents. The constructor finds the
 * library's entry point, calls it with the viewer's context and lets the add-in register its
 * handlers. Import picks an importer, shows the empty document, imports into it and shows the
 * result. Progress and messages go to standard error.
 */
#include "host/session_win32.h"

#include "host/showing.h"
#include "platform/foundation/format.h"
#include "platform/utilities/system.h"
#include "standin/viewer/tables_win32.h"

#include <iostream>

namespace {

constexpr const char* kAddInName = "VantixQXDisplayLists.dll";
constexpr const char* kDocMgrName = "qxdocumentmgr.dll";

std::wstring BesideHost(const char* name) { return (LocalUtils::GetViewerDir() + "\\" + name).GetAsWide(); }

// In one piece: a console decodes each write by itself, and printf would hand it single bytes.
void Tell(const EString& text) { std::cerr << text.GetAsUTF8(); }

/// One line that rewrites itself, and is gone at the end. Shown only to a person at a terminal.
class TerminalProgress final : public ImportProgress {
public:
    ~TerminalProgress() { Finish(); }

    void SetProgress(float fraction) override
    {
        const int percent = static_cast<int>(fraction * 100);
        // The percentage is stored only at a terminal, so elsewhere Finish finds nothing to erase.
        // Repeated calls within the same percent write nothing.
        if (m_isTerminal && percent != std::exchange(m_percent, percent))
            Tell(LoadEString("\rOpening %3d%%", percent));
    }

    int Finish() override
    {
        // The blanks cover "Opening 100%", which is 12 characters long. The exchange lets the
        // destructor call this again without a second erasure.
        if (std::exchange(m_percent, kNotShown) != kNotShown)
            Tell("\r            \r");
        return 0;
    }

private:
    static constexpr int kNotShown = -1;

    static bool IsTerminal()
    {
        DWORD mode = 0;
        // The call fails when standard error is redirected to a file or a pipe, which is how a
        // terminal is told apart.
        return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
    }

    bool m_isTerminal = IsTerminal();
    int m_percent = kNotShown;
};

void PrintMessage(const standin::Message& message) { Tell(message.caption + ": " + message.text + "\n"); }

void ShowError(const EString& text)
{
    VantixMessageBox(text, MessageFlags::Error, MessageCaption::Error, nullptr);
}

HWND CreateHiddenWindow()
{
    // A child of HWND_MESSAGE is never on the screen, yet has a handle and receives messages such
    // as those of timers.
    return CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

} // namespace

Session::Session()
    : viewer(GetCurrentThreadId()), m_docMgrClass(BesideHost(kDocMgrName)),
      m_library(LoadLibraryW(BesideHost(kAddInName).c_str()), FreeLibrary),
      m_window(CreateHiddenWindow(), DestroyWindow)
{
    const FARPROC entry = m_library ? GetProcAddress(m_library.get(), "VantixInitAddIn") : nullptr;
    if (!entry)
        throw std::runtime_error(std::string("cannot load ") + kAddInName);

    // Set before the add-in's entry point runs, so that messages sent from there on are printed.
    viewer.messageSink = PrintMessage;
    m_addIn = reinterpret_cast<AddIn* (*)(HostContext*)>(reinterpret_cast<void*>(entry))(&viewer.context);
    m_addIn->RegisterHandlers(&viewer);
}

Session::~Session()
{
    // The add-in's code must still be loaded for both calls. The library is freed only afterwards,
    // when the members are destroyed.
    viewer.ReleaseAddIns();
    m_addIn->Destroy();
}

standin::Document& Session::NewDocument(const EString& path)
{
    standin::Document& document = viewer.NewDocument(path);
    document.GetExtensionList().AddExtension(std::make_unique<standin::TableExtension>());
    return document;
}

bool Session::Import(const ImportRequest& request, standin::Document& document)
{
    FileImporter* importer = viewer.FindImporter(request);
    if (!importer) {
        ShowError("No importer takes this file.");
        return false;
    }

    TerminalProgress progress;
    ShowEmptyDocument(viewer, document, m_window.get());
    if (importer->Import(request, document, &progress)) {
        ShowImportedDocument(viewer, document);
        return true;
    }
    // When the last message is already an error, no second one is added.
    if (viewer.messages.empty() || viewer.messages.back().flags != MessageFlags::Error)
        ShowError("The file was not imported.");
    return false;
}
