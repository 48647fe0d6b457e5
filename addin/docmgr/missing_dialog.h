// The dialog that tells the user where to get the document manager.
#pragma once

/// Where the dialog's first link leads.
inline constexpr wchar_t kDocMgrDownloadPage[] = L"https://quarrix.example/downloads/document-manager";

/// Modal. True when the user wants the library to be looked for again.
bool ShowDocMgrMissingDialog();
