#include "addin/core/record_numbers.h"

#include <unordered_map>

namespace {

std::unordered_map<const void*, int> g_numbers;

} // namespace

int RecordNumber(const void* record)
{
    return record ? g_numbers.try_emplace(record, static_cast<int>(g_numbers.size()) + 1).first->second : 0;
}

void ForgetRecordNumbers() { g_numbers = decltype(g_numbers)(); }
