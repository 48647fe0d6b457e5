/*
 * Names one component at a time: a single node is put below a root, AssignComponentNames runs, and
 * the options are read back from its segment, assempart0. The node's name is split into name,
 * instance and configuration, so that "Bracket-2~A" shows as "Bracket<2> (A)". The record and the
 * replaced files decide whether the name of the file is used instead.
 */
#include "model3d/structure/component_names.h"

#include "tests/support/scene_test.h"

using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class ComponentNamesTest : public SceneTest {
protected:
    std::string DisplayName(const CString& nodeName, const ComponentRecord& record = {},
                            const std::vector<ReplacedFile>& replacedFiles = {})
    {
        ComponentNode root;
        root.AddChild(nodeName, record);
        AssignComponentNames(root, /*showConfigurations=*/true, replacedFiles);
        return Option("assempart0", "display name");
    }
};

} // namespace

TEST_F(ComponentNamesTest, ComponentNamedAfterItsFileTakesTheFilesName)
{
    // The base name matches the node and the file once case is ignored, so both names take the
    // file's, in lower case. The path in mbd_comp_name keeps its case.
    DisplayName(L"Part1-1~Default", {.path = L"Part1-1@Top",
                                     .baseName = L"PART1",
                                     .filePath = L"C:\\Work\\Part1.QRXPRT",
                                     .description = L"M6, zinc = `yes`"});

    EXPECT_THAT(SegmentAt("assempart0").options,
                UnorderedElementsAre(Pair("name", "part1-1~Default"),
                                     Pair("display name", "part1<1> (Default)"),
                                     Pair("ComponentDescription", "M6, zinc = `yes`"),
                                     Pair("refconfigname", "Default"), Pair("mbd_comp_name", "Part1-1@Top")));
}

TEST_F(ComponentNamesTest, OtherComponentsKeepTheirOwnName)
{
    EXPECT_EQ(DisplayName(L"Bracket-2~A", {.baseName = L"Plate", .filePath = L"plate.qrxprt"}),
              "Bracket<2> (A)");
    EXPECT_EQ(DisplayName(L"Bracket-2~A", {.baseName = L"Bracket"}), "Bracket<2> (A)");
    EXPECT_EQ(DisplayName(L"Loose", {.filePath = L"plate.qrxprt"}), "Loose");
    // The instance follows the last dash before the tilde, so the dashes in O-ring and M6-20 stay.
    EXPECT_EQ(DisplayName(L"O-ring-12~M6-20"), "O-ring<12> (M6-20)");
    EXPECT_EQ(DisplayName(L"Shaft-1~"), "Shaft<1>");
    EXPECT_EQ(DisplayName(L"Copy of Gear^Top-1"), "Copy of Gear^Top<1>");
}

TEST_F(ComponentNamesTest, ReplacementsApplyInTheirOrder)
{
    const ComponentRecord record{.baseName = L"A", .filePath = L"parts/A.x"};

    // The list is gone through once: a.x becomes b.x and then c.x, but in the reverse order the
    // rule for b.x is already past when the name becomes b.x.
    EXPECT_EQ(DisplayName(L"A-1", record, {{"a.x", "b.x"}, {"b.x", "c.x"}}), "c<1>");
    EXPECT_EQ(DisplayName(L"A-1", record, {{"b.x", "c.x"}, {"a.x", "b.x"}}), "b<1>");
    EXPECT_EQ(DisplayName(L"A-1", record, {{"a.x", "b.x"}, {"a.x", "c.x"}}), "b<1>");
    EXPECT_EQ(DisplayName(L"A-1", record, {{"a.x", "b.x"}, {"b.x", "a.x"}}), "a<1>");
}

TEST_F(ComponentNamesTest, FlaggedNamesLoseTheirCopyPrefixAndTheirOwner)
{
    // The brackets of a copy prefix may hold digits or nothing, so "(x)" stays in the name. If no
    // name stands before the owner, the owner is shown in square brackets.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"Copy of Gear^Assem1-1~X", "Gear<1> (X)"},
        {L"COPY (12) of  Gear^Assem1-1", "Gear<1>"},
        {L"Copy () of Gear^Assem1", "Gear"},
        {L"^Assem1-1", "[ ^Assem1 ]<1>"},
        // Nothing is said twice when the first dash is not behind an owner.
        {L"Copy (3) of Shaft-1~X", "Shaft<1> (X)"},
        {L"Copy (x) of Shaft-1", "Copy (x) of Shaft<1>"},
        {L"O-ring^Assem1-2", "O-ring<2>"},
    };
    for (const auto& [name, displayName] : cases) {
        EXPECT_EQ(DisplayName(name, {.trimName = true}), displayName);
        EXPECT_EQ(Option("assempart0", "name"), EString(name).GetAsUTF8());
    }
}
