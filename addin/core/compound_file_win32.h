// Opens the elements of a compound file. A failure gives null, and null gives null again, so that a whole
// path can be opened step by step and tested once.
#pragma once

#include "platform/classlib/com_ptr_win32.h"
#include "platform/foundation/estring.h"

#include <objidl.h>

constexpr DWORD kReadElement = STGM_READ | STGM_SHARE_EXCLUSIVE;

CComPtr<IStorage> OpenCompoundFile(const EString& path, DWORD mode);
/// An element is usable only while its parent lives.
CComPtr<IStorage> OpenStorage(IStorage* parent, const EString& name, DWORD mode = kReadElement);
CComPtr<IStream> OpenStream(IStorage* parent, const EString& name, DWORD mode = kReadElement);
