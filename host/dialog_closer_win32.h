// Closes the dialogs that Windows itself shows, past the viewer's message box, since nobody is there to.
#pragma once

#include <windows.h>

/// While it lives, each dialog of the calling thread becomes a message of the viewer, and is cancelled.
class DialogCloser {
public:
    DialogCloser();
    DialogCloser(const DialogCloser&) = delete;
    DialogCloser& operator=(const DialogCloser&) = delete;
    ~DialogCloser();

private:
    UINT_PTR m_timer;
};
