// An empty key in the place of one of the registry's roots, for this process alone.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

#include <windows.h>

class PrivateRegistry {
public:
    explicit PrivateRegistry(HKEY root);
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;
    ~PrivateRegistry();

    // Both create the key.
    void Set(const EString& key, const EString& name, const EString& text) const;
    void Set(const EString& key, const EString& name, std::uint32_t number) const;

private:
    HKEY m_root;
    HKEY m_key = nullptr;
};
