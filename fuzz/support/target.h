// What libFuzzer and a target offer each other, and how a target reports what no sanitizer can see.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" {
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed);
std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                      const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                      std::size_t room, unsigned seed);
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);
}

/// Ends the run with a finding unless the condition holds.
inline void Expect(bool condition, const std::string& fault)
{
    if (condition)
        return;
    std::fprintf(stderr, "FAULT: %s\n", fault.c_str());
    std::abort();
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// One of libFuzzer's own changes, which know the values that the code has compared with.
inline void MutateBytes(std::string& bytes)
{
    constexpr std::size_t kMostGrowth = 32;
    const std::size_t size = bytes.size();
    bytes.resize(size + kMostGrowth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

/// Hands a new input to libFuzzer. The answer is its size, or 0 when there is no room for it.
inline std::size_t Deliver(std::string_view input, std::uint8_t* out, std::size_t room)
{
    return input.size() <= room ? input.copy(reinterpret_cast<char*>(out), room) : 0;
}
