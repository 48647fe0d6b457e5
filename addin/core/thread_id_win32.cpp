#include "addin/core/thread_id.h"

#include <windows.h>

std::uint32_t CurrentThreadId() { return GetCurrentThreadId(); }
