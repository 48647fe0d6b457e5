#include "addin/core/compound_file_win32.h"

#include "safeguards/compound_file_check.h"

#include <objbase.h>

CComPtr<IStorage> OpenCompoundFile(const EString& path, DWORD mode)
{
    CComPtr<IStorage> root;
    if (IsSoundCompoundFile(path.GetAsWide()))
        StgOpenStorage(path.GetAsWide().c_str(), nullptr, mode, nullptr, 0, root.Receive());
    return root;
}

CComPtr<IStorage> OpenStorage(IStorage* parent, const EString& name, DWORD mode)
{
    CComPtr<IStorage> storage;
    if (parent)
        parent->OpenStorage(name.GetAsWide().c_str(), nullptr, mode, nullptr, 0, storage.Receive());
    return storage;
}

CComPtr<IStream> OpenStream(IStorage* parent, const EString& name, DWORD mode)
{
    CComPtr<IStream> stream;
    if (parent)
        parent->OpenStream(name.GetAsWide().c_str(), nullptr, mode, 0, stream.Receive());
    return stream;
}
