// Turns JSON into the reader's records. Each record type has a Decode function that lists its members; the
// templates here do the same for the containers that hold them.
//
// Only what no record can represent is refused. Values are not tidied, and a missing key keeps its default.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/classlib/exceptions.h"

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

namespace standin {

class DecodingError : public CException {
public:
    using CException::CException;
};

/// One value of a JSON document. Asking it for what it is not raises DecodingError.
class JsonNode {
public:
    /// Calls `use` with the top value of the text. Its key "records" holds what is referred to by id.
    static void Parse(std::span<const std::uint8_t> text, const std::function<void(const JsonNode&)>& use);

    bool IsNull() const;
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    double AsDouble() const;
    const std::string& AsText() const;

    std::size_t Size() const;
    JsonNode operator[](std::size_t index) const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    std::optional<JsonNode> Find(std::string_view key) const;

    template <class Member>
    void Read(std::string_view key, Member& member) const
    {
        if (const std::optional<JsonNode> value = Find(key))
            Decode(*value, member);
    }

    /// The record that this value is, or that it names by id. One id always gives the same record.
    std::shared_ptr<void> Share(const std::type_info& type,
                                std::shared_ptr<void> (*make)(const JsonNode&)) const;

private:
    struct SharedRecords;

    JsonNode(const nlohmann::json& value, SharedRecords& shared);

    const nlohmann::json* m_value;
    SharedRecords* m_shared;
};

void Decode(const JsonNode& node, bool& value);
void Decode(const JsonNode& node, float& value);
void Decode(const JsonNode& node, double& value);
void Decode(const JsonNode& node, CString& text);
/// From base64.
void Decode(const JsonNode& node, CByteArray& bytes);

void DecodeKey(const std::string& text, int& key);
void DecodeKey(const std::string& text, CString& key);

template <std::integral Integer>
void Decode(const JsonNode& node, Integer& value)
{
    using Limits = std::numeric_limits<Integer>;
    value = static_cast<Integer>(node.AsInteger(Limits::min(), Limits::max()));
}

template <class Enum>
concept Enumeration = std::is_enum_v<Enum>;

template <Enumeration Enum>
void Decode(const JsonNode& node, Enum& value)
{
    std::underlying_type_t<Enum> number{};
    Decode(node, number);
    value = static_cast<Enum>(number);
}

template <class Element, std::size_t Count>
void Decode(const JsonNode& node, std::array<Element, Count>& elements)
{
    if (node.Size() != Count)
        throw DecodingError("a list of the wrong length");
    for (std::size_t i = 0; i < Count; ++i)
        Decode(node[i], elements[i]);
}

template <class Element>
void Decode(const JsonNode& node, std::vector<Element>& elements)
{
    elements.resize(node.Size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        Decode(node[i], elements[i]);
}

template <class Key, class Value>
void Decode(const JsonNode& node, std::map<Key, Value>& entries)
{
    for (const auto& [text, value] : node.Members()) {
        Key key{};
        DecodeKey(text, key);
        Decode(value, entries[key]);
    }
}

template <class Record>
void Decode(const JsonNode& node, std::optional<Record>& record)
{
    if (!node.IsNull())
        Decode(node, *(record = Record()));
}

template <class Record>
void Decode(const JsonNode& node, std::unique_ptr<Record>& record)
{
    if (!node.IsNull())
        Decode(node, *(record = std::make_unique<Record>()));
}

template <class Record>
std::shared_ptr<void> MakeRecord(const JsonNode& node)
{
    auto record = std::make_shared<Record>();
    Decode(node, *record);
    return record;
}

template <class Record>
void Decode(const JsonNode& node, std::shared_ptr<Record>& record)
{
    if (!node.IsNull())
        record = std::static_pointer_cast<Record>(node.Share(typeid(Record), MakeRecord<Record>));
}

} // namespace standin
