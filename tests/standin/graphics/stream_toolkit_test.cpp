/*
 * Checks that a scene tree written as a byte stream reads back the same, and that damaged, later
 * or too deeply nested streams are reported by a status. Free functions put records together byte
 * by byte for the streams that are made by hand. The fixture runs the toolkit block by block,
 * writing from the segment it has opened or reading into it. BuildOneOfEverything supplies the
 * scene for the round trips, and its contents and the expectations have to change together.
 */
#include "platform/graphics/stream_toolkit.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "platform/graphics/kit_routines.h"
#include "platform/utilities/scene_utilities.h"
#include "tests/support/scene_test.h"
#include "tests/support/scene_text.h"

using namespace standin;
using testing::ElementsAre;

namespace {

using Stream = std::vector<std::uint8_t>;

Stream operator+(Stream front, const Stream& back)
{
    std::ranges::copy(back, std::back_inserter(front));
    return front;
}

Stream Number(std::uint32_t value)
{
    Stream bytes;
    // The lowest byte comes first, so 1800, or 0x0708, becomes 08 07 00 00.
    for (const int shift : {0, 8, 16, 24})
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

Stream Counted(const Stream& bytes) { return Number(static_cast<std::uint32_t>(bytes.size())) + bytes; }
Stream Text(std::string_view text) { return Counted({text.begin(), text.end()}); }
// The count covers the fields but neither the opcode nor itself. A child named a has 4 bytes of
// depth, 4 of text length and 1 of text, so its count is 9 and the record is 14 bytes long.
Stream Record(std::uint8_t opcode, const Stream& fields) { return Stream{opcode} + Counted(fields); }
Stream Header() { return Record('H', Number(1800)); }
Stream Child(std::uint32_t depth, std::string_view name) { return Record('S', Number(depth) + Text(name)); }
Stream End() { return Record('E', {}); }

class StreamToolkitTest : public SceneTest {
protected:
    // Gathers blocks until the toolkit reports Complete. A block may be filled in part, so it is
    // cut to the reported length before it is joined on. An error gives no stream at all, not the
    // part written so far.
    static std::optional<Stream> Generate(const char* path, std::size_t blockSize = 4096)
    {
        const SegmentScope segment(path);
        HStreamFileToolkit toolkit;
        Stream stream;
        for (TK_Status status = TK_Status::Pending; status != TK_Status::Complete;) {
            Stream block(blockSize);
            std::size_t length = 0;
            status = toolkit.GenerateBuffer(block, length);
            if (status == TK_Status::Error)
                return std::nullopt;
            block.resize(length);
            stream = std::move(stream) + block;
        }
        return stream;
    }

    // Returns the status after the last block and goes on feeding blocks after an error, so an
    // error has to persist in the toolkit to be seen. An empty stream makes no call and gives
    // Pending.
    static TK_Status Parse(const EString& path, std::span<const std::uint8_t> stream,
                           std::size_t blockSize = 4096)
    {
        const SegmentScope segment(path);
        HStreamFileToolkit toolkit;
        TK_Status status = TK_Status::Pending;
        for (std::size_t at = 0; at < stream.size(); at += blockSize)
            status = toolkit.ParseBuffer(stream.subspan(at, std::min(blockSize, stream.size() - at)));
        return status;
    }

    static void BuildOneOfEverything()
    {
        const SegmentScope top("from");
        SegSetOption("note", "a, b = `ü`");
        {
            const SegmentScope inner("First/inner");
            Graphics().SetColor("lines=red");
            Graphics().SetColor("faces=blue");
            Graphics().TranslateObject(1, 2, 3);
            Graphics().ScaleTexture(2, 2, 2);
            Graphics().SetPolygonalClipRegion(kTriangle, "world");
            EDbUtils::DefineLocalTexture(EDbEnSegment(inner.Key()), "wood", "source=oak");
            HC_Set_User_Data(7, Stream{1, 2});
            Graphics().IncludeSegment("../../second");
        }
        const SegmentScope second("second");
        // The round trip test reads the geometry of this segment by index, so the order of these
        // insertions must stay in step with it.
        const SceneKey shell = Graphics().InsertShellByTristrips(kTriangle, std::array{3, 0, 1, 2});
        Graphics().SetVertexNormals(shell, 0, kTriangle);
        Graphics().SetVertexParameters(shell, 0, 1, std::array{4.F, 5.F, 6.F});
        // Between begin and end the options go to the shell and not to the segment.
        Graphics().BeginGeometryEdit(shell);
        Graphics().SetUserOptions("face=9");
        Graphics().EndGeometryEdit();
        Graphics().InsertMesh(3, 1, kTriangle);
        Graphics().InsertEllipticalArc({}, {2, 0, 0}, {0, 1, 0}, 0.25, 0.5);
        HoopsUtils::InsertText(1, 2, 0, "Check this", 0, 1.5, nullptr);
        Graphics().InsertImage({}, "rgb, name=dot", 1, 1, Stream{10, 20, 30});
        const SegmentScope unnamed("");
        Graphics().InsertLine({}, {1, 1, 1});
    }

    static constexpr std::array<float, 9> kTriangle = {0, 0, 0, 1, 0, 0, 0, 1, 0};
};

} // namespace

TEST_F(StreamToolkitTest, EverythingInATreeComesBack)
{
    BuildOneOfEverything();
    ASSERT_EQ(Parse("to", *Generate("from")), TK_Status::Complete);

    EXPECT_EQ(SceneText(SegmentAt("to")), SceneText(SegmentAt("from")));
    // The include must lead to the copy and not back to from/second.
    EXPECT_THAT(Includes("to/First/inner"), ElementsAre("to/second"));
    const Segment& inner = SegmentAt("to/First/inner");
    // The shift stands in the last row, as elements 12 to 14.
    EXPECT_EQ(inner.matrix, (SceneMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
    EXPECT_EQ(inner.textureMatrix, (SceneMatrix{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
    EXPECT_THAT(inner.clipRegion, testing::ElementsAreArray(kTriangle));
    EXPECT_EQ(inner.textures.at("wood"), "source=oak");
    EXPECT_THAT(inner.userData.at(7), ElementsAre(1, 2));

    const std::vector<Geometry> geometry = GeometryIn("to/second");
    const auto& shell = std::get<SurfaceDetails>(geometry.at(0).details);
    EXPECT_TRUE(shell.facesAreStrips);
    EXPECT_THAT(shell.faces, ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(shell.normals, testing::ElementsAreArray(kTriangle));
    EXPECT_THAT(shell.parameters, ElementsAre(4, 5, 6));
    EXPECT_EQ(shell.options.at("face"), "9");
    EXPECT_EQ(std::get<SurfaceDetails>(geometry.at(1).details).rows, 3);
    EXPECT_EQ(std::get<EllipseDetails>(geometry.at(2).details).end, 0.5);
    EXPECT_EQ(std::get<TextDetails>(geometry.at(3).details).text, "Check this");
    EXPECT_EQ(std::get<TextDetails>(geometry.at(3).details).angle, 1.5);
    EXPECT_EQ(std::get<ImageDetails>(geometry.at(4).details).name, "dot");
    EXPECT_THAT(std::get<ImageDetails>(geometry.at(4).details).pixels, ElementsAre(10, 20, 30));
}

TEST_F(StreamToolkitTest, BlockSizeMakesNoDifference)
{
    BuildOneOfEverything();
    const Stream whole = *Generate("from");

    // Blocks of one byte split numbers and texts, so the toolkit must carry unfinished fields over
    // from call to call. Writing the copy again must give the same bytes, whatever the copy is
    // called.
    for (const std::size_t blockSize : {1, 2, 7, 64}) {
        const std::string copy = "copy" + std::to_string(blockSize);
        EXPECT_EQ(Generate("from", blockSize), whole);
        EXPECT_EQ(Parse(copy, whole, blockSize), TK_Status::Complete);
        EXPECT_EQ(Generate(copy.c_str()), whole);
    }
}

TEST_F(StreamToolkitTest, WhatIsIncludedFromElsewhereComesAlongAndDoublesNothing)
{
    EDbEnSegment("library/bolt/head").InsertCircle({.diameter = 1});
    {
        const SegmentScope from("from");
        // The last of these leads to the segment that holds from itself, and it is not among the
        // includes that come back. The head is included alone and as part of the bolt but must be
        // copied once, so the first include leads into the copy of the second.
        for (const char* included : {"../library/bolt/head", "../library/bolt", ".."})
            Graphics().IncludeSegment(included);
    }
    ASSERT_EQ(Parse("to", *Generate("from")), TK_Status::Complete);

    const std::vector<std::string> includes = Includes("to");
    ASSERT_THAT(includes, ElementsAre(testing::_, testing::StartsWith("/include library/")));
    EXPECT_EQ(includes[0], includes[1] + "/head");
    EXPECT_EQ(GeometryIn("/include library").size(), 1U);
    EXPECT_EQ(GeometryIn("library").size(), 1U);
}

TEST_F(StreamToolkitTest, StreamThatCannotBeRightIsAnError)
{
    // The start of a shell record: type 0, then a count of three floats, which make one point at
    // the origin.
    const Stream shellOfOnePoint = Stream{0} + Number(3) + Stream(12);
    const std::pair<const char*, Stream> cases[] = {
        {"no header", Child(1, "a")},
        {"second header", Header() + Header()},
        {"unknown opcode", Header() + Record('?', {})},
        {"huge record", Header() + Stream{'O'} + Number(0xFFFFFFFF)},
        {"huge text", Header() + Record('O', Number(0xFFFFFFFF))},
        {"huge list", Header() + Record('C', Number(0x40000000))},
        {"bytes left over", Header() + Record('E', {0})},
        {"level left out", Header() + Child(2, "a")},
        {"way out", Header() + Child(1, "..")},
        {"path for a name", Header() + Child(1, "/elsewhere")},
        {"unknown attribute", Header() + Record('A', Stream{15} + Text("on"))},
        {"unknown geometry", Header() + Record('G', Stream{13} + Number(0))},
        {"line without points", Header() + Record('G', Stream{2} + Number(0))},
        {"index outside",
         Header() + Record('G', shellOfOnePoint + Number(2) + Number(1) + Number(1) + Stream(25))},
        {"include of nothing", Header() + Record('I', Number(0) + Number(1))},
    };
    // With index 0 in place of 1 the same shell is read, so the refused one fails through its
    // index alone.
    const Stream soundShell = Record('G', shellOfOnePoint + Number(2) + Number(1) + Number(0) + Stream(25));
    ASSERT_EQ(Parse("to", Header() + Child(1, "a") + soundShell + End()), TK_Status::Complete);

    // The closing End completes the streams, so a fault cannot pass for a mere wait for more
    // bytes.
    for (const auto& [fault, stream] : cases)
        EXPECT_EQ(Parse("to", stream + End(), 3), TK_Status::Error) << fault;
}

TEST_F(StreamToolkitTest, LaterVersionIsToldApartFromDamageAndReadsNothing)
{
    // 2330 is the last version that is read, so 2331 is one too many, and the segment behind that
    // header must not appear.
    EXPECT_EQ(Parse("later", Record('H', Number(2331)) + Child(1, "a") + End(), 3), TK_Status::LaterVersion);
    EXPECT_THAT(ChildNames("later"), ElementsAre());
    EXPECT_EQ(Parse("same", Record('H', Number(2330)) + Child(1, "a") + End(), 3), TK_Status::Complete);
    EXPECT_THAT(ChildNames("same"), ElementsAre("a"));

    // Damage ahead of the header's version is damage, not a later version.
    EXPECT_EQ(Parse("to", Stream{'H'} + Number(3) + Number(2331), 2), TK_Status::Error);
}

TEST_F(StreamToolkitTest, NoChangedByteAndNoCutGetsPastTheStatus)
{
    BuildOneOfEverything();
    const Stream whole = *Generate("from");

    for (std::size_t at = 0; at < whole.size(); ++at) {
        // A cut stream is still waiting for more, even when it has no bytes at all. A changed byte
        // may pass as other data, so the second half asks for no particular status, just for no
        // exception.
        EXPECT_EQ(Parse("to", std::span(whole).first(at)), TK_Status::Pending) << at;
        Stream changed = whole;
        changed[at] ^= 0xFF;
        EXPECT_NO_THROW(Parse("to", changed)) << at;
        // Either parse may leave what it had read so far, which the next round must not find.
        Graphics().DeleteSegment("to");
    }
}

TEST_F(StreamToolkitTest, WhatIsTooDeepToBeReadIsNotWritten)
{
    Stream nesting = Header();
    // A stream may nest 1000 levels. There are 1000 below deep/enough, which can be written, but
    // deep has one more, and writing it would give a stream that cannot be read back.
    for (std::uint32_t depth = 1; depth <= 1000; ++depth)
        nesting = std::move(nesting) + Child(depth, "a");
    EXPECT_EQ(Parse("deep/enough", nesting + Child(1001, "a") + End()), TK_Status::Error);
    EXPECT_EQ(Parse("deep/enough", nesting + End()), TK_Status::Complete);

    EXPECT_TRUE(Generate("deep/enough"));
    EXPECT_FALSE(Generate("deep"));
}
