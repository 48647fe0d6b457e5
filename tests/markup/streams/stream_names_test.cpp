#include "markup/streams/stream_names.h"

#include "standin/viewer/model.h"

#include <gmock/gmock.h>

using testing::ElementsAreArray;

TEST(StreamNamesTest, ConfigurationsOwnStreamNeedsALegalNameThatACompoundFileCanHold)
{
    using enum StorageForm;
    // A compound file's names have at most 31 characters; "VantixMarkup" has 12 and
    // "VantixMarkupExploded" 20.
    const std::string longest(19, 'n');
    const std::string longestExploded(11, 'n');
    const std::string longestInCharacters = "Grün" + std::string(15, 'n');
    // A compound file would cut the name at the NUL, and UTF-8 turns either surrogate into U+FFFD.
    const EString withNul = std::string("Blue\0Old", 8);
    const EString withHighSurrogate = std::wstring{L'A', static_cast<wchar_t>(0xD800)};
    const EString withLowSurrogate = std::wstring{static_cast<wchar_t>(0xDFFF), L'A'};
    const struct {
        EString configuration;
        bool exploded;
        StorageForm form;
        std::vector<std::string> expected;
    } cases[] = {
        {"Default", false, CompoundFile, {"VantixMarkup", "VantixMarkupDefault"}},
        {"Default", true, Zip, {"VantixMarkup", "VantixMarkupExplodedDefault"}},
        {"<none>", false, Zip, {"VantixMarkup"}},
        {"<NONE>", true, CompoundFile, {"VantixMarkup"}},
        {longest, false, CompoundFile, {"VantixMarkup", "VantixMarkup" + longest}},
        {longest + "n", false, CompoundFile, {"VantixMarkup"}},
        {longest + "n", false, Zip, {"VantixMarkup", "VantixMarkup" + longest + "n"}},
        {longestExploded, true, CompoundFile, {"VantixMarkup", "VantixMarkupExploded" + longestExploded}},
        {longestExploded + "n", true, CompoundFile, {"VantixMarkup"}},
        {longestInCharacters, false, CompoundFile, {"VantixMarkup", "VantixMarkup" + longestInCharacters}},
        {"1/2", false, Zip, {"VantixMarkup"}},
        {"1\\2", false, Zip, {"VantixMarkup"}},
        {"1:2", false, CompoundFile, {"VantixMarkup"}},
        {"New!", false, Zip, {"VantixMarkup"}},
        {withNul, false, CompoundFile, {"VantixMarkup"}},
        {withNul, true, Zip, {"VantixMarkup"}},
        {withHighSurrogate, false, Zip, {"VantixMarkup"}},
        {withHighSurrogate, true, CompoundFile, {"VantixMarkup"}},
        {withLowSurrogate, false, Zip, {"VantixMarkup"}},
        {"A\U0001F600", false, Zip, {"VantixMarkup", "VantixMarkupA\U0001F600"}},
        {"A\U0001F600", false, CompoundFile, {"VantixMarkup", "VantixMarkupA\U0001F600"}},
    };
    for (const auto& c : cases) {
        standin::Model model;
        model.configurationName = c.configuration;
        model.exploded = c.exploded;
        std::vector<std::string> names;
        for (const EString& name : MarkupStreamNames(model, c.form))
            names.push_back(name.GetAsUTF8());
        EXPECT_THAT(names, ElementsAreArray(c.expected))
            << c.configuration.GetAsUTF8() << (c.form == Zip ? " in a zip" : "");
    }
}
