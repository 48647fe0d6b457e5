/*
 * Checks IsAbsolutePath on a table of Windows paths: a drive needs a letter, a colon and a slash
 * of either kind, and a share needs two leading backslashes, not three.
 */
#include "addin/core/paths.h"

#include <gtest/gtest.h>

TEST(PathsTest, OnlyAPathWithADriveAndASeparatorOrOnAShareIsAbsolute)
{
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Program Files\\qxdocumentmgr.dll", true},
        {"c:/tools/qxdocumentmgr.dll", true},
        {"\\\\server\\share\\qxdocumentmgr.dll", true},
        {"qxdocumentmgr.dll", false},
        {".\\qxdocumentmgr.dll", false},
        {"C:qxdocumentmgr.dll", false}, // in the current folder of drive C
        {"\\qxdocumentmgr.dll", false}, // on the current drive
        {"\\\\\\qxdocumentmgr.dll", false},
        {"1:\\qxdocumentmgr.dll", false},
        {"", false},
    };
    // The path goes into the message, since all cases fail on the same line.
    for (const auto& [path, absolute] : cases)
        EXPECT_EQ(IsAbsolutePath(path), absolute) << path;
}
