// The class library's string and collections, as names for their standard counterparts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using CString = std::wstring;
using CByteArray = std::vector<std::uint8_t>;
using CUIntArray = std::vector<std::uint32_t>;

/// A list that grows at its tail and is walked from its head.
template <class Element>
using CList = std::vector<Element>;
