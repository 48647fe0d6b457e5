/*
 * Checks on literal paths how candidate data folders are derived and how a server's folder is cut
 * out of its registered command.
 */
#include "model3d/appearance/data_folder.h"

#include "tests/support/scene_test.h"

using testing::ElementsAre;

TEST(DataFolderTest, ViewersPlaceCountsOnlyWithoutAnInstallation)
{
    const EString viewer = "D:\\One\\Two\\Three\\Four\\Viewer.exe";

    EXPECT_THAT(DataFolderCandidates("C:\\A\\B\\App", viewer),
                ElementsAre("C:\\A\\B\\App\\Data", "C:\\A\\qrxcad\\DATA"));
    EXPECT_THAT(DataFolderCandidates("", viewer), ElementsAre("D:\\One\\qrxcad\\DATA"));
    // The climb from the viewer's path stops at the drive when there are too few folders.
    EXPECT_THAT(DataFolderCandidates("", "D:/Viewer.exe"), ElementsAre("D:\\qrxcad\\DATA"));
}

TEST(DataFolderTest, ServerMayBeQuotedAndHaveArguments)
{
    // The unquoted path holds a space itself, so cutting at the first space would give C:\My.
    for (const char* server :
         {"C:\\My Cad\\X.exe", "C:\\My Cad\\X.exe /automation", "\"C:\\My Cad\\X.exe\" /log D:\\x.log"})
        EXPECT_EQ(ServerFolder(server), "C:\\My Cad") << server;
}
