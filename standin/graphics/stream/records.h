// The stream's own records. Each is an opcode, a 32-bit size and that many bytes of fields.
// docs/markup.md describes them.
#pragma once

#include "standin/graphics/segment.h"

#include <bit>
#include <cstring>

namespace standin {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class Opcode : std::uint8_t {
    Header = 'H',
    Segment = 'S',
    Option = 'O',
    Attribute = 'A',
    Matrix = 'M',
    TextureMatrix = 'N',
    ClipRegion = 'C',
    Texture = 'T',
    UserData = 'U',
    Geometry = 'G',
    Include = 'I',
    End = 'E',
};

constexpr std::int32_t kStreamVersion = 2330;
// The writer keeps to the reader's limits, so that whatever is written can be read.
constexpr std::uint32_t kLargestRecord = 1U << 30;
constexpr std::uint32_t kDeepestNesting = 1000;

/// A stream of a later version, which the toolkit tells apart from one that is damaged.
class LaterStreamVersion : public GraphicsError {
public:
    LaterStreamVersion() : GraphicsError("a stream of a later version") {}
};

/// Raises GraphicsError, which the toolkit turns into its error status.
inline void RequireOfStream(bool condition, const char* fault)
{
    if (!condition)
        throw GraphicsError(fault);
}

template <class Value>
concept FixedSizeField = std::is_trivially_copyable_v<Value>;

/// Appends fields to the bytes. A text or a list is its 32-bit count and its elements.
class FieldWriter {
public:
    explicit FieldWriter(std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}

    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (Put(fields), ...);
    }

private:
    void Put(const FixedSizeField auto& value) { Append(&value, sizeof value); }
    void Put(const Options& options);
    void Put(const auto& list)
    {
        Put(static_cast<std::uint32_t>(list.size()));
        Append(list.data(), list.size() * sizeof list[0]);
    }
    void Append(const void* data, std::size_t size);

    std::vector<std::uint8_t>& m_bytes;
};

/// Takes fields off the bytes of one record. No count is believed beyond the bytes that are there.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    template <class... Fields>
    void operator()(Fields&... fields)
    {
        (Get(fields), ...);
    }

    template <class Field>
    Field Next()
    {
        Field field{};
        Get(field);
        return field;
    }

    bool AtEnd() const { return m_bytes.empty(); }

private:
    void Get(FixedSizeField auto& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }
    void Get(bool& value) { value = Next<std::uint8_t>() != 0; }
    void Get(std::string& text);
    void Get(Options& options);
    template <class Element>
    void Get(std::vector<Element>& list)
    {
        const auto bytes = Take(std::uint64_t{Next<std::uint32_t>()} * sizeof(Element));
        list.resize(bytes.size() / sizeof(Element));
        if (!list.empty())
            std::memcpy(list.data(), bytes.data(), bytes.size());
    }
    std::span<const std::uint8_t> Take(std::uint64_t size);

    std::span<const std::uint8_t> m_bytes;
};

void WriteGeometry(FieldWriter& fields, const Geometry& geometry);
Geometry ReadGeometry(FieldReader& fields);

} // namespace standin
