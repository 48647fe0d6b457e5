/*
 * Parses option texts, which never fail but yield whatever can be made of them, and checks the
 * option that makes the importer decline a file.
 */
#include "addin/import/open_options.h"

#include "addin/import/display_list_importer.h"
#include "tests/support/scene_test.h"

TEST(OpenOptionsTest, AnyTextIsParsed)
{
    // White space in a name is dropped, and in quotes it is kept. Names match in any case: the
    // first spelling stays, the last value wins. Without a quote the value is empty.
    const std::pair<const char*, OpenOptions> cases[] = {
        {"", {}},
        {"/a:\"1\" \t\r\n-b c : \" x: y \"", {{"a", "1"}, {"bc", " x: y "}}},
        {R"(/Name:"1"/NAME:"2")", {{"Name", "2"}}},
        {R"(/a:junk"1"/rest"2")", {{"a", "1"}, {R"(rest"2")", ""}}},
        {R"(/a:"never closed)", {{"a", "never closed"}}},
        {"/a:1 /b:2", {{"a", ""}}},
        {":", {{"", ""}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseOpenOptions(text), expected) << text;
}

// The value counts as a number: "yes" is 0, " -7 times" is -7, and anything but 0 declines.
TEST(OpenOptionsTest, DisplayListImporterDeclinesWhenEmbeddedDataIsAskedFor)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {R"(/QXDLImportEmbeddedLumeno:"0")", true},
        {R"(/QXDLImportEmbeddedLumeno:"yes")", true},
        {R"(/QXDLImportEmbeddedLumeno:"1")", false},
        {R"(-qxdlimportembeddedlumeno:" -7 times")", false},
    };
    for (const auto& [options, expected] : cases)
        EXPECT_EQ(DisplayListImporter().CanImport({EFile("a.qrxprt"), options}), expected) << options;
}
