// The judgement of "prt" and "asm" files by their bytes, where the doubles tell which files are compound
// files.
#include "addin/import/file_types.h"

#include "tests/support/doubles/compound_files.h"
#include "tests/support/folders.h"

#include <gmock/gmock.h>

namespace {

// The blocks start after the four bytes that are read first.
constexpr std::size_t kFirstBlockEnd = 4 + 65536;
// The second block ends at 4 + 2 * 65536 = 131076, so a file of 100 bytes more has a third, short
// block as well.
constexpr std::size_t kSecondBlockEnd = kFirstBlockEnd + 65536;

/// A compound file with the stream that the CAD product's documents have, whose bytes are those given.
EString WriteDocument(const TemporaryFolder& folder, const EString& name, const CByteArray& bytes)
{
    const EString path = folder.Write(name, bytes);
    // An empty stream is enough, since it is its presence under this very path that makes the file
    // a document; the bytes on disk serve only for the search for marks.
    g_compoundFiles[path]["Definition"] = {};
    return path;
}

} // namespace

// The mark counts with or without its space but only in its exact letters, and parts and drawings
// pass in spite of it. "#UGC" fills the four bytes that are read first and rules out parts and
// assemblies alike, while "#UG" is a byte short and rules out nothing.
TEST(FileTypesTest, ForeignMarkCountsInAssembliesAlone)
{
    const struct {
        const char* name;
        const char* bytes;
        bool expected;
    } cases[] = {
        {"a.asm", "made with solid edge", true},
        {"b.asm", "made with Solid Edge", false},
        {"c.ASM", "\nmade with SolidEdge\n", false},
        {"d.asm", "SolidEdge", false},
        {"e.asm", "Solid Edg", true},
        {"f.prt", "made with SolidEdge", true},
        {"g.drw", "made with SolidEdge", true},
        {"h.asm", "#UGC", false},
        {"i.prt", "#UGC:2 PART", false},
        {"j.prt", "#UG", true},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases)
        EXPECT_EQ(IsCadDocumentFile(EFile(WriteDocument(folder, c.name, Bytes(c.bytes)))), c.expected)
            << c.name;

    // This file exists but was not entered in g_compoundFiles; the next one does not exist at all.
    EXPECT_FALSE(IsCadDocumentFile(EFile(folder.Write("k.prt", "not a compound file"))));
    EXPECT_FALSE(IsCadDocumentFile(EFile(folder.PathOf("missing.asm"))));
}

TEST(FileTypesTest, ForeignMarkIsFoundWhereverTheBlocksCutIt)
{
    const std::string_view mark = "Solid Edge";
    const TemporaryFolder folder;
    const std::size_t size = kSecondBlockEnd + 100;
    // At 2 the mark begins in the four bytes and ends in the first block. At kFirstBlockEnd - 3 =
    // 65537 the cut leaves "Sol" before it and "id Edge" after it; the last position ends with the
    // file.
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{2}, kFirstBlockEnd - mark.size(), kFirstBlockEnd - 3,
          kFirstBlockEnd - 1, kSecondBlockEnd - 5, size - mark.size()}) {
        CByteArray bytes(size, 'x');
        // Without the mark the same file must pass, or the refusal below would prove nothing.
        ASSERT_TRUE(IsCadDocumentFile(EFile(WriteDocument(folder, "a.asm", bytes))));
        std::ranges::copy(mark, bytes.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_FALSE(IsCadDocumentFile(EFile(WriteDocument(folder, "a.asm", bytes)))) << "at " << at;
    }
}

TEST(FileTypesTest, ModelStreamCountsWhenItHoldsSomething)
{
    const TemporaryFolder folder;
    const EString path = folder.Write("a.qrxprt", "");
    EXPECT_FALSE(HasVantixStream(EFile(path)));
    g_compoundFiles[path]["Vantix"] = {};
    EXPECT_FALSE(HasVantixStream(EFile(path)));
    g_compoundFiles[path]["Vantix"] = Bytes("x");
    EXPECT_TRUE(HasVantixStream(EFile(path)));
}
