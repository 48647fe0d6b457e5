/*
 * Turns a JSON description into named streams, and streams into the bytes or the file of a
 * document. The outer object is cut up by hand, so that the display lists pass through without
 * being parsed, while the value of "streams" goes to the JSON parser. WriteDocument builds the
 * whole file in memory through PackedDocument before it touches the disk, so streams that do not
 * fit leave an existing file alone.
 */
#include "standin/reader/packing.h"

#include "standin/foundation/disk.h"
#include "standin/graphics/names.h"
#include "standin/reader/compound_file.h"
#include "standin/reader/json_node.h"
#include "standin/reader/zip_file.h"

namespace standin {
namespace {

/// Takes the text up to the first of the stops that stands outside all strings and brackets, and drops that
/// stop.
std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inString) {
            // Steps over the character after a backslash, so that an escaped quote does not end
            // the string: in "a\"b" the second quote is skipped and the third one closes.
            i += character == '\\' ? 1 : 0;
            inString = character != '"';
        } else if (depth == 0 && stops.find(character) != std::string_view::npos) {
            // With the stops ",}", the text [1,2],"b":3} gives [1,2]: the comma inside the
            // brackets stands at depth 1 and is passed over.
            const std::string_view taken = text.substr(0, i);
            text.remove_prefix(i + 1);
            return Trimmed(taken);
        } else {
            inString = character == '"';
            depth += (character == '{' || character == '[') - (character == '}' || character == ']');
        }
    }
    throw DecodingError("the description is not a JSON object");
}

void ReadStreams(const JsonNode& node, Streams& streams)
{
    for (const auto& [path, content] : node.Members()) {
        CByteArray& bytes = streams[path];
        content.Read("base64", bytes);
        // Text replaces whatever "base64" gave for the same stream.
        if (const std::optional<JsonNode> text = content.Find("text"))
            bytes.assign(text->AsText().begin(), text->AsText().end());
    }
}

} // namespace

Streams StreamsOfDescription(std::string_view description)
{
    description = Trimmed(description);
    if (!description.starts_with('{') || !description.ends_with('}'))
        throw DecodingError("the description is not a JSON object");
    // Just the opening brace goes. The closing one stays as the stop that ends the last value.
    description.remove_prefix(1);

    Streams streams;
    // The last value takes the closing brace with it and leaves nothing, which ends the loop; for
    // {} the brace itself is what remains.
    while (!description.empty() && Trimmed(description) != "}") {
        const std::string_view key = TakeUntil(description, ":");
        const std::string_view value = TakeUntil(description, ",}");
        CByteArray text(value.begin(), value.end());
        // TakeUntil leaves the quotes on a key, so they are part of the comparison.
        if (key == R"("displayLists")")
            streams[kDisplayListsStream] = std::move(text);
        else if (key == R"("streams")")
            JsonNode::Parse(text, [&](const JsonNode& node) { ReadStreams(node, streams); });
        else
            throw DecodingError("the description has the unknown key " + std::string(key));
    }
    return streams;
}

std::optional<CByteArray> PackedDocument(StorageForm form, const Streams& streams)
{
    // The zip form uses the same FileWith that saves an opened document, so both are written
    // alike.
    return form == StorageForm::Zip ? ZipFile().FileWith(streams) : MakeCompoundFile(streams);
}

void WriteDocument(const EString& path, StorageForm form, const Streams& streams)
{
    const std::optional<CByteArray> file = PackedDocument(form, streams);
    if (!file)
        throw CFileException("a stream's name or size does not fit this form of document");
    if (!ReplaceWholeFile(path, *file))
        throw CFileException("cannot write " + path.GetAsUTF8());
}

} // namespace standin
