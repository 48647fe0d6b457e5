/*
 * Checks how comments and stamps are sorted into the configurations they name, by an option on
 * each segment. That is needed because a stream may have been saved when the configurations were
 * numbered differently. Each test builds configurations and markup, runs the reassignment, and
 * looks at which segments lie where.
 */
#include "markup/streams/reassignment.h"

#include "tests/markup/streams/markup_fixture.h"

using testing::ElementsAre;

namespace {

class ReassignmentTest : public MarkupTest {
protected:
    void AddComment(const std::string& configuration, const std::string& name, const char* belongsTo)
    {
        Add(configuration + "/sheet0/SheetReviews/" + name, "commentConfigName", belongsTo);
    }
    void AddStamp(const std::string& configuration, const std::string& name, const char* belongsTo)
    {
        Add(configuration + "/sheet0/stamps/" + name, "stampConfigName", belongsTo);
    }
    void Reassign() { ReassignMarkupToConfigurations(document, 0, 1); }
};

} // namespace

TEST_F(ReassignmentTest, MarkupGoesToTheConfigurationItNamesOrIsDeleted)
{
    AddConfigurations({"Default", "Blue"});
    AddComment("config1", "comment1-1", "Default");
    AddComment("config1", "comment1-2", "Blue");
    // Names are compared with regard to case, so "blue" matches no configuration and this comment
    // is deleted.
    AddComment("config1", "comment1-3", "blue");
    AddComment("config1", "comment1-4", "Default");
    // It has no option that names a configuration, so it stays where it is.
    Add("config1/sheet0/SheetReviews/comment1-5");
    AddStamp("config0", "stamp_1", "Blue");
    AddStamp("config0", "stamp_2", "Gone");
    // It names a missing configuration like "stamp_2" does, but its name does not start as a
    // stamp's does, so it is left alone.
    AddStamp("config0", "no_stamp_3", "Gone");
    // Only the stream has brought this configuration segment.
    AddComment("config2", "comment2-1", "Blue");

    // With zero for both numbers nothing is reassigned, and "config2" has to survive.
    ReassignMarkupToConfigurations(document, 0, 0);
    ASSERT_TRUE(Exists("config2"));
    Reassign();

    // The comment in "config2" has moved to "config1", and the segment left over is deleted.
    EXPECT_THAT(ChildNames("."), ElementsAre("config0", "config1"));
    EXPECT_THAT(ChildNames("config0/sheet0/sheetreviews"), ElementsAre("comment1-1", "comment1-4"));
    EXPECT_THAT(ChildNames("config1/sheet0/sheetreviews"),
                ElementsAre("comment1-2", "comment1-5", "comment2-1"));
    EXPECT_THAT(ChildNames("config0/sheet0/stamps"), ElementsAre("no_stamp_3"));
    EXPECT_THAT(ChildNames("config1/sheet0/stamps"), ElementsAre("stamp_1"));
}

TEST_F(ReassignmentTest, StampsOfOneNameChangePlaces)
{
    AddConfigurations({"Blue", "Default"});
    AddStamp("config0", "stamp_1", "Default");
    // Both stamps have the same name, so each one's destination is occupied by the other. Moving
    // them one after the other must neither merge nor lose them.
    AddStamp("config1", "stamp_1", "Blue");

    Reassign();

    EXPECT_EQ(Option("config0/sheet0/stamps/stamp_1", "stampConfigName"), "Blue");
    EXPECT_EQ(Option("config1/sheet0/stamps/stamp_1", "stampConfigName"), "Default");
}

TEST_F(ReassignmentTest, ConfigurationWithoutANameKeepsItsComments)
{
    AddConfigurations({""});
    // The empty name on the comment matches the empty name of the configuration, so this is not a
    // case of a missing configuration.
    AddComment("config0", "comment1-1", "");

    Reassign();

    EXPECT_TRUE(Exists("config0/sheet0/SheetReviews/comment1-1"));
}
