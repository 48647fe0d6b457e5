/*
 * Checks on real files which names are taken for CAD documents by their extension alone and which
 * need a look at the content. The shared extensions "prt" and "asm" must belong to a compound file
 * with the stream Contents/Definition, and an assembly must not carry the foreign mark.
 */
#include "addin/import/file_types.h"

#include "standin/foundation/disk.h"
#include "standin/reader/packing.h"
#include "tests/support/folders.h"

#include <gmock/gmock.h>

using enum standin::StorageForm;

TEST(FileTypesTest, OwnExtensionsNeedNoProof)
{
    for (const char* name : {"a.qrxprt", "a.QRXASM", "a.b.qrxdrw", "a.prtdot", "a.asmdot", "a.drwdot",
                             "a.drw", "a.qrxlfp", "a.lfp"})
        EXPECT_TRUE(IsCadDocumentFile(EFile(name))) << name;
    // A name without a dot has no extension, and a dot in a folder's name does not count. The last
    // two have shared extensions, but there is no file to judge.
    for (const char* name : {"a.txt", "qrxprt", "a.qrxprt\\b", "missing.prt", "missing.asm"})
        EXPECT_FALSE(IsCadDocumentFile(EFile(name))) << name;
}

TEST(FileTypesTest, SharedExtensionsAreJudgedByTheirContent)
{
    // The two files named b have the same content and differ in extension alone. The last case has
    // the right stream in a zip file, which is not enough for "prt".
    const struct {
        const char* name;
        standin::StorageForm form;
        standin::Streams streams;
        bool expected;
    } cases[] = {
        {"größe 図.PRT", Compound, {{"Contents/Definition", {}}}, true},
        {"a.asm", Compound, {{"Contents/Definition", Bytes("solid edge")}}, true},
        {"b.asm", Compound, {{"Contents/Definition", Bytes("by SolidEdge")}}, false},
        {"b.prt", Compound, {{"Contents/Definition", Bytes("by SolidEdge")}}, true},
        {"c.prt", Compound, {{"Contents/Other", {}}}, false},
        {"d.prt", Zip, {{"Contents/Definition", {}}}, false},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) {
        standin::WriteDocument(folder.PathOf(c.name), c.form, c.streams);
        EXPECT_EQ(IsCadDocumentFile(EFile(folder.PathOf(c.name))), c.expected) << c.name;
    }
    EXPECT_FALSE(IsCadDocumentFile(EFile(folder.Write("e.prt", "#UGC:2 PART"))));
}

TEST(FileTypesTest, ForeignMarkIsFoundAcrossBlocks)
{
    const TemporaryFolder folder;
    standin::WriteDocument(folder.PathOf("a.asm"), Compound, {{"Contents/Definition", {}}});
    CByteArray file = *standin::ReadWholeFile(folder.PathOf("a.asm"));
    file.resize(2 * 65536);
    ASSERT_TRUE(IsCadDocumentFile(EFile(folder.Write("a.asm", file))));

    // The mark covers bytes 65533 to 65542 and so lies across both 65536 and 65540, the end of the
    // first block if four bytes are read ahead of it.
    std::ranges::copy(std::string_view("Solid Edge"), file.begin() + 65536 - 3);
    EXPECT_FALSE(IsCadDocumentFile(EFile(folder.Write("a.asm", file))));
}
