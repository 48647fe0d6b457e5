/*
 * Cancels dialogs from a timer of the thread. At each tick it goes through the thread's windows,
 * passes a dialog's title and labels on as a message, and ends it.
 */
#include "host/dialog_closer_win32.h"

#include "platform/utilities/message_box.h"

namespace {

EString TextOf(HWND window)
{
    // One more for the null that GetWindowTextW writes.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

EString LabelsOf(HWND dialog)
{
    EString labels;
    // Each search starts after the label found last; null means the first child.
    for (HWND label = nullptr; (label = FindWindowExW(dialog, label, L"Static", nullptr));) {
        const bool isIcon = (GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (!isIcon)
            labels += TextOf(label) + "\n";
    }
    return labels.Trim();
}

BOOL CALLBACK CloseIfDialog(HWND window, LPARAM)
{
    if (MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG) {
        VantixMessageBox(LabelsOf(window), TextOf(window), MessageFlags::Error, 0, nullptr);
        EndDialog(window, IDCANCEL);
    }
    return TRUE;
}

// The host has no message loop, so it is a dialog's own that calls this.
void CALLBACK CloseDialogs(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseIfDialog, 0);
}

} // namespace

// Without a window Windows picks the identifier itself, so the returned one is kept for KillTimer.
DialogCloser::DialogCloser() : m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseDialogs)) {}
DialogCloser::~DialogCloser() { KillTimer(nullptr, m_timer); }
