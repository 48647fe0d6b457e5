// Makes sure that the thread can use COM for as long as the object lives.
#pragma once

#include <objbase.h>

class ComApartment {
public:
    // A thread that is in an apartment of the other kind refuses, and can use COM all the same.
    ComApartment() : m_entered(SUCCEEDED(CoInitialize(nullptr))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment()
    {
        if (m_entered)
            CoUninitialize();
    }

private:
    bool m_entered;
};
