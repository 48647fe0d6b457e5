// The id by which the viewer knows the calling thread.
#pragma once

#include <cstdint>

std::uint32_t CurrentThreadId();
