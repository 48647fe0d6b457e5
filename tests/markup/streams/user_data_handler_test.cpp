#include "markup/streams/user_data_handler.h"

#include "tests/markup/streams/markup_fixture.h"

namespace {

const CByteArray kRecord = {0x5B, 9, 0, 0, 0, 0xF1, 0, 0, 0, 2, 0, 0, 0, 0x5D};

class UserDataHandlerTest : public MarkupTest {
protected:
    static CByteArray StreamWith(const CByteArray& record)
    {
        CByteArray stream = {'H', 4, 0, 0, 0, 0x08, 0x07, 0, 0}; // Version 1800.
        AppendTo(stream)(record);
        AppendTo(stream)(CByteArray{'E', 0, 0, 0, 0});
        return stream;
    }

    // In two blocks.
    TK_Status Parse(Block stream, std::size_t cut)
    {
        HStreamFileToolkit toolkit;
        toolkit.SetOpcodeHandler(91, std::make_unique<MarkupUserDataHandler>(*document.view));
        toolkit.ParseBuffer(stream.first(cut));
        return toolkit.ParseBuffer(stream.subspan(cut));
    }
};

CByteArray ForeignRecordOf600Bytes()
{
    CByteArray record = {'[', 0x58, 2, 0, 0};
    record.resize(record.size() + 600 + 1, ']');
    return record;
}

} // namespace

TEST_F(UserDataHandlerTest, RecordIsTheSameFourteenBytesWhereverABlockEnds)
{
    const CByteArray expected = StreamWith(kRecord);
    for (std::size_t blockSize = 1; blockSize <= expected.size(); ++blockSize) {
        HStreamFileToolkit toolkit;
        toolkit.SetTargetVersion(1800);
        toolkit.SetPrewalkHandler(std::make_unique<MarkupUserDataHandler>(*document.view));
        CByteArray buffer(blockSize);
        const auto generate = [&](Block& block) {
            std::size_t length = 0;
            const TK_Status status = toolkit.GenerateBuffer(buffer, length);
            block = std::span(buffer).first(length);
            return status;
        };

        CByteArray written;
        EXPECT_TRUE(WriteBlocks(generate, AppendTo(written)));
        EXPECT_EQ(written, expected) << blockSize;
    }
}

TEST_F(UserDataHandlerTest, RecordsAreJudgedAlikeWhereverABlockEnds)
{
    using enum TK_Status;
    const std::tuple<const char*, CByteArray, TK_Status> cases[] = {
        {"version 2", kRecord, Complete},
        {"version 1", {'[', 9, 0, 0, 0, 241, 0, 0, 0, 1, 0, 0, 0, ']'}, Complete},
        {"version 3", {'[', 9, 0, 0, 0, 241, 0, 0, 0, 3, 0, 0, 0, ']'}, Error},
        {"wrong stop byte", {'[', 9, 0, 0, 0, 241, 0, 0, 0, 2, 0, 0, 0, ')'}, Error},
        {"length 0", {'[', 0, 0, 0, 0}, Complete},
        {"length 1, any tag", {'[', 1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, ']'}, Complete},
        {"negative length", {'[', 0xFF, 0xFF, 0xFF, 0xFF, 241, 0, 0, 0, 2, 0, 0, 0, ']'}, Error},
        {"foreign, shorter than a tag", {'[', 2, 0, 0, 0, 'a', 'b', ']'}, Complete},
        {"foreign, only a tag", {'[', 4, 0, 0, 0, 7, 0, 0, 0, ']'}, Complete},
        {"foreign, long", ForeignRecordOf600Bytes(), Complete},
        {"foreign, wrong stop byte", {'[', 5, 0, 0, 0, 7, 0, 0, 0, 'a', ')'}, Error},
        {"foreign, huge", {'[', 0xFF, 0xFF, 0xFF, 0x7F, 7, 0, 0, 0}, Pending},
        {"two records",
         {'[', 4, 0, 0, 0, 7, 0, 0, 0, ']', '[', 9, 0, 0, 0, 241, 0, 0, 0, 2, 0, 0, 0, ']'},
         Complete},
    };

    for (const auto& [name, record, expected] : cases) {
        const CByteArray stream = StreamWith(record);
        for (std::size_t cut = 0; cut < stream.size(); ++cut) {
            document.model.markupRecordFlag = true;
            ASSERT_EQ(Parse(stream, cut), expected) << name << ", cut at " << cut;
            ASSERT_FALSE(document.model.markupRecordFlag) << name;
        }
    }
    EXPECT_EQ(ModelText(), ".\n");
    EXPECT_TRUE(SegmentAt(".").userData.empty());
}
