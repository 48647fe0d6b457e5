/*
 * Runs JSON descriptions through the decoder and the packing step, and checks both what comes out
 * and what is refused. The decoding tests go through DecodeInto, which parses a text and fills a
 * DisplayListDocument, while the packing test hands a description to StreamsOfDescription and
 * compares the resulting streams byte for byte. In both, a refusal is a thrown DecodingError.
 */
#include "addin/import/display_list_document.h"
#include "standin/reader/decoding/document.h"
#include "standin/reader/packing.h"
#include "tests/support/folders.h"

#include <gmock/gmock.h>

namespace {

void DecodeInto(DisplayListDocument& doc, const std::string& text)
{
    standin::JsonNode::Parse(Bytes(text), [&](const standin::JsonNode& top) { Decode(top, doc); });
}

} // namespace

TEST(DecodingTest, OneIdIsOneRecordAndValuesAreNotTidied)
{
    DisplayListDocument doc;
    // The two mentions of "b" must give the same pointer, while the inline {} becomes a record of
    // its own and null keeps its place in the list.
    DecodeInto(doc, R"({"records": {"b": {"faces": [{"mesh": {"stripCount": -5}}]}},
                        "partData": {"bodies": {"bodies": ["b", "b", {}, null]}}})");

    const auto& bodies = doc.partData->bodies->bodies;
    EXPECT_THAT(bodies, testing::ElementsAre(testing::NotNull(), bodies[0], testing::Ne(bodies[0]), nullptr));
    EXPECT_EQ(bodies[0]->faces[0]->mesh.stripCount, -5);
}

TEST(DecodingTest, WhatNoRecordCanHoldIsRefused)
{
    // 2147483648 is one more than a signed 32-bit integer holds. A "p" among its own bodies would
    // be a cycle, and a "p" used as both lineStyleMgr and body would need two types at once.
    const std::string cases[] = {
        "[]",
        R"({"lengthUnit": "3"})",
        R"({"lengthUnit": 2147483648})",
        R"({"displayCode": 18446744073709551615})",
        R"({"reorientXform": {"translation": [1, 2]}})",
        R"({"configNamesByIndex": {"1x": "A"}})",
        R"({"embeddedImages": {"a": "not base64!"}})",
        R"({"partData": {}, "drawingData": {}})",
        R"({"partData": {"bodies": "missing"}})",
        R"({"records": {"p": {"bodies": ["p"]}}, "partData": {"bodies": "p"}})",
        R"({"records": {"p": {}}, "lineStyleMgr": "p", "partData": {"bodies": "p"}})",
        R"({"unknown": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : cases) {
        DisplayListDocument doc;
        EXPECT_THROW(DecodeInto(doc, text), standin::DecodingError) << text.substr(0, 80);
    }
}

TEST(PackingTest, DisplayListsAreStoredAsGiven)
{
    // The brackets and the escaped quote inside the string must not end the value early, and 1e999
    // and NaN survive only if the text is copied and not parsed into numbers.
    const std::string lists = R"({"a": "},\"]", "b": [1e999, NaN]})";

    EXPECT_EQ(
        standin::StreamsOfDescription(
            R"({"streams": {"x": {"text": "é"}, "y": {"base64": "AQI="}}, "displayLists": )" + lists +
            "\n}\n"),
        (standin::Streams{{"Contents/DisplayLists", Bytes(lists)}, {"x", {0xC3, 0xA9}}, {"y", {1, 2}}}));
    for (const char* text :
         {"", "[]", "{", R"({"displayLists": {})", R"({"displayLists": 1,)", R"({"partData": {}})"})
        EXPECT_THROW(standin::StreamsOfDescription(text), standin::DecodingError) << text;
}
