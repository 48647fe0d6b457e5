// The class library's critical section. It is a standard lockable, so the standard guards hold it.
#pragma once

#include <mutex>

using CCriticalSection = std::recursive_mutex;
