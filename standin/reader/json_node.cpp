/*
 * Reads a JSON text into nodes that check each value's kind before giving it out, and decodes
 * records that are referred to by id once each. Parse checks the nesting, parses, finds the table
 * of records and then hands the top node to the caller. Nodes are only pointers to the document
 * and to the shared state, both local to Parse, so no node may be kept after `use` returns. Most
 * faults are raised as DecodingError through Require.
 */
#include "standin/reader/json_node.h"

#include "platform/foundation/estring.h"
#include "standin/reader/base64.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace standin {
namespace {

// Far beyond any real document, and far short of what would exhaust the stack of a recursive walk.
constexpr int kDeepestNesting = 200;

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw DecodingError(fault);
}

// Runs on the raw bytes before the parser sees them. Brackets inside strings do not count, and a
// backslash there skips the next byte, so an escaped quote does not end the string. Whether
// brackets match is left to the parser.
void RequireSaneNesting(std::span<const std::uint8_t> text)
{
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t character = text[i];
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            Require(++depth <= kDeepestNesting, "absurd nesting");
        else if (character == ']' || character == '}')
            --depth;
    }
}

} // namespace

struct JsonNode::SharedRecords {
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> record; // Null while it is being decoded.
    };

    // Empty when the document has no "records"; every reference by id then fails.
    std::optional<JsonNode> table;
    std::map<std::string, Entry> decoded;
};

JsonNode::JsonNode(const nlohmann::json& value, SharedRecords& shared) : m_value(&value), m_shared(&shared) {}

void JsonNode::Parse(std::span<const std::uint8_t> text, const std::function<void(const JsonNode&)>& use)
{
    RequireSaneNesting(text);
    // The last argument turns the parser's exceptions off; a faulty text comes back as a discarded
    // value, which the next line reports.
    const auto document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    Require(!document.is_discarded(), "not JSON");

    SharedRecords shared;
    const JsonNode top(document, shared);
    // The top node needs the address of `shared` first, so the table can only be filled in
    // afterwards. Find also refuses a top value that is not an object.
    shared.table = top.Find("records");
    use(top);
}

bool JsonNode::IsNull() const { return m_value->is_null(); }

bool JsonNode::AsBool() const
{
    // Integers serve as flags too: 0 is false and any other is true.
    Require(m_value->is_boolean() || m_value->is_number_integer(), "not a flag");
    return m_value->is_boolean() ? m_value->get<bool>() : m_value->get<std::int64_t>() != 0;
}

std::int64_t JsonNode::AsInteger(std::int64_t lowest, std::int64_t highest) const
{
    Require(m_value->is_number_integer(), "not an integer");
    const auto value = m_value->get<std::int64_t>();
    // An unsigned value above the signed range turns negative when read: 18446744073709551615
    // becomes -1, which would pass a range that includes -1.
    const bool wrapped = value < 0 && m_value->is_number_unsigned();
    Require(!wrapped && value >= lowest && value <= highest, "an integer that does not fit");
    return value;
}

double JsonNode::AsDouble() const
{
    Require(m_value->is_number(), "not a number");
    return m_value->get<double>();
}

const std::string& JsonNode::AsText() const
{
    Require(m_value->is_string(), "not a text");
    return m_value->get_ref<const std::string&>();
}

std::size_t JsonNode::Size() const
{
    Require(m_value->is_array(), "not a list");
    return m_value->size();
}

JsonNode JsonNode::operator[](std::size_t index) const { return {m_value->at(index), *m_shared}; }

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const
{
    Require(m_value->is_object(), "not an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& member : m_value->items())
        members.emplace_back(member.key(), JsonNode(member.value(), *m_shared));
    return members;
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const
{
    Require(m_value->is_object(), "not an object");
    const auto found = m_value->find(key);
    // A missing key is no fault, and Read then leaves the member alone. A key whose value is null
    // does count as found.
    if (found == m_value->end())
        return std::nullopt;
    return JsonNode(*found, *m_shared);
}

std::shared_ptr<void> JsonNode::Share(const std::type_info& type,
                                      std::shared_ptr<void> (*make)(const JsonNode&)) const
{
    // Only a string is an id. A record written in place is made anew each time and is never
    // shared.
    if (!m_value->is_string())
        return make(*this);

    // The entry goes in with a null record before `make` runs. If decoding comes back to the same
    // id, it finds that null and stops with an error instead of recursing without end.
    const auto [position, isNew] =
        m_shared->decoded.try_emplace(AsText(), SharedRecords::Entry{&type, nullptr});
    // This reference outlasts the insertions of nested calls because std::map does not move its
    // entries.
    SharedRecords::Entry& entry = position->second;
    if (isNew) {
        const std::optional<JsonNode> stored =
            m_shared->table ? m_shared->table->Find(AsText()) : std::nullopt;
        if (!stored)
            throw DecodingError("a reference to a record that is not there");
        entry.record = make(*stored);
    }
    Require(entry.record != nullptr, "a record that refers to itself");
    // The pointer is untyped, and the caller casts it to its own record type without a check.
    // Types must match exactly; a base class does not count.
    Require(*entry.type == type, "one record used as two types");
    return entry.record;
}

void Decode(const JsonNode& node, bool& value) { value = node.AsBool(); }
void Decode(const JsonNode& node, float& value) { value = static_cast<float>(node.AsDouble()); }
void Decode(const JsonNode& node, double& value) { value = node.AsDouble(); }
void Decode(const JsonNode& node, CString& text) { DecodeKey(node.AsText(), text); }

void Decode(const JsonNode& node, CByteArray& bytes)
{
    // Decoded aside first, so `bytes` keeps its old content when the text is refused.
    std::optional<CByteArray> decoded = DecodeBase64(node.AsText());
    if (!decoded)
        throw DecodingError("not base64");
    bytes = std::move(*decoded);
}

void DecodeKey(const std::string& text, int& key)
{
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, key);
    // The whole text has to be used up: "12" passes, while "12a", " 12", an empty text and a
    // number too large for int are refused.
    Require(result.ec == std::errc() && result.ptr == end, "a key that is not an integer");
}

void DecodeKey(const std::string& text, CString& key) { key = EString(text).GetAsWide(); }

} // namespace standin
