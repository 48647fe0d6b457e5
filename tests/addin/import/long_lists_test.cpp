// Documents of modest size that would take minutes if their lists were searched anew for each element.
#include "tests/support/import_test.h"

#include <chrono>

namespace {

/// The element so many times, with its position in place of each '#'.
std::string ListOf(int count, std::string_view element)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += i == 0 ? '[' : ',';
        for (const char character : element)
            list += character == '#' ? std::to_string(i) : std::string(1, character);
    }
    return list + ']';
}

} // namespace

TEST_F(ImportTest, ThousandsOfTablesAmongThousandsOfAnnotationViewsTakeSeconds)
{
    viewer.options.mbdEnabled = true;
    const EString path = Pack(R"({"annotationViews": )" +
                              ListOf(4000, R"({"nameText": "name=v#", "annotId": #, "notesArea": 1})") +
                              R"(, "partData": {"layoutBuckets": [)" +
                              ListOf(4000, R"({"type": 23, "payload": {"annotationViewId": #}})") + "]}}");

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Import(path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(Option("config0/sheet0/view0/2DModel/Table-BOM-Root/Table-Other4000", "notesarea"), "1");
}
