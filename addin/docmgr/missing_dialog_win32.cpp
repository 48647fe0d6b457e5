/*
 * Shows a modal dialog with two links and reports whether the search is to be repeated. The dialog
 * procedure places the window and fills in the download address before the dialog appears, then
 * hands commands and link notices to two handlers. Both ways of asking for help end in the command
 * handler, and only that handler closes the dialog.
 */
#include "addin/docmgr/missing_dialog.h"

#include "addin/core/resources.h"
#include "platform/classlib/activation_scope_win32.h"
#include "platform/utilities/system.h"

#include <algorithm>

#include <commctrl.h>
#include <shellapi.h>

namespace {

// As in resources/dialogs.rc.
constexpr int kDocMgrMissingDialog = 1031;
constexpr int kDownloadLink = 1033;
constexpr int kHelpLink = 1035;

constexpr char kInstallationHelpTopic[] = "c_ProductInstallations";

/// Never off the screen, where a modal dialog would seem to have hung the viewer.
void CenterOnParent(HWND dialog)
{
    const HWND parent = GetParent(dialog);
    MONITORINFO monitor = {.cbSize = sizeof monitor};
    RECT own;
    if (!GetMonitorInfoW(MonitorFromWindow(parent, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
        !GetWindowRect(dialog, &own))
        return;
    const RECT& screen = monitor.rcWork;
    RECT area = screen;
    if (parent)
        GetWindowRect(parent, &area);

    // The lower bound is applied last, so a dialog larger than the work area keeps its left and
    // top edges in view. With a work area from 0 to 1920, a width of 400 and a middle of 100, min
    // gives -100 and max makes it 0.
    const auto place = [](LONG size, LONG middle, LONG lowest, LONG highest) {
        return std::max(lowest, std::min(middle - size / 2, highest - size));
    };
    const LONG x = place(own.right - own.left, (area.left + area.right) / 2, screen.left, screen.right);
    const LONG y = place(own.bottom - own.top, (area.top + area.bottom) / 2, screen.top, screen.bottom);
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetDownloadTarget(HWND dialog)
{
    LITEM link = {.mask = LIF_ITEMINDEX | LIF_URL};
    // Both sizes count the terminating null, which the copy takes along.
    static_assert(sizeof kDocMgrDownloadPage <= sizeof link.szUrl);
    std::ranges::copy(kDocMgrDownloadPage, link.szUrl);
    SendDlgItemMessageW(dialog, kDownloadLink, LM_SETITEM, 0, reinterpret_cast<LPARAM>(&link));
}

bool OnCommand(HWND dialog, int command)
{
    switch (command) {
    case IDOK:
    case IDCANCEL:
        EndDialog(dialog, command);
        return true;
    case kHelpLink:
        Utils::DisplayHelpTopic(kInstallationHelpTopic, "");
        return true;
    default:
        return false;
    }
}

bool OnNotify(HWND dialog, const NMHDR& notice)
{
    if (notice.code != NM_CLICK && notice.code != NM_RETURN)
        return false;
    // The sender is checked before the cast, since other kinds of control send other structures
    // than NMLINK.
    if (notice.idFrom == kDownloadLink) {
        const LITEM& link = reinterpret_cast<const NMLINK&>(notice).item;
        ShellExecuteW(dialog, L"open", link.szUrl, nullptr, nullptr, SW_SHOWNORMAL);
        return true;
    }
    return notice.idFrom == kHelpLink && OnCommand(dialog, kHelpLink);
}

INT_PTR CALLBACK DocMgrMissingDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        CenterOnParent(dialog);
        SetDownloadTarget(dialog);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(dialog, LOWORD(wParam));
    case WM_NOTIFY:
        return OnNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam));
    default:
        return FALSE;
    }
}

} // namespace

bool ShowDocMgrMissingDialog()
{
    // The link control came with version 6 of the common controls, which the viewer need not have asked for.
    const ActivationScope commonControls(g_resourceModule);
    // A dialog that cannot be created gives 0 or -1, which is not IDOK, so the caller's search
    // loop ends.
    return DialogBoxParamW(g_resourceModule, MAKEINTRESOURCEW(kDocMgrMissingDialog), GetActiveWindow(),
                           DocMgrMissingDialog, 0) == IDOK;
}
