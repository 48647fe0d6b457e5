// A viewer stays open for weeks. Whatever an import takes, closing its document must give back.
#include "host/session_win32.h"
#include "platform/utilities/system.h"
#include "tests/support/process_census_win32.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

/// The first imports load libraries, fonts and the symbols, and size the tables that later ones use again.
constexpr int kWarmUpRounds = 10;
constexpr int kRounds = 200;

class GrowthTest : public testing::TestWithParam<const char*> {
protected:
    void ImportAndClose(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            standin::Document& document = m_session.NewDocument(m_path);
            ASSERT_TRUE(m_session.Import({EFile(m_path)}, document));
            m_session.viewer.CloseDocument(document);
        }
    }

    Session m_session;
    const EString m_path = LocalUtils::GetViewerDir() + "\\..\\..\\samples\\" + GetParam();
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Samples, GrowthTest,
                         testing::Values("bracket.qrxprt", "gearbox.qrxasm", "plate.qrxdrw"),
                         [](const auto& sample) {
                             return std::filesystem::path(sample.param).stem().string();
                         });

TEST_P(GrowthTest, ImportingAndClosingLeavesMemoryHandlesAndGdiObjectsLevel)
{
    m_session.viewer.options.mbdEnabled = true;
    m_session.viewer.options.textureMode = TextureMode::On;
    ImportAndClose(kWarmUpRounds);
    const std::ptrdiff_t bytes = CountHeapBytes();
    const int handles = CountHandles();
    const int gdiObjects = CountGdiObjects();

    ImportAndClose(kRounds);

    // Less than a byte a round, since a name may have grown by a digit.
    EXPECT_LT(CountHeapBytes() - bytes, kRounds);
    EXPECT_EQ(CountHandles(), handles);
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
}

TEST(ProcessCensusTest, SeesOneMoreOfEach)
{
    const std::ptrdiff_t bytes = CountHeapBytes();
    const int handles = CountHandles();
    const int gdiObjects = CountGdiObjects();

    // Large blocks are kept apart from small ones.
    const std::vector<char> small(kRounds);
    const std::vector<char> large(16 << 20);
    const std::unique_ptr<void, decltype(&CloseHandle)> event(CreateEventW(nullptr, 0, 0, nullptr),
                                                              CloseHandle);
    const std::unique_ptr<void, decltype(&DeleteObject)> brush(CreateSolidBrush(0), DeleteObject);

    EXPECT_GE(CountHeapBytes() - bytes, std::ssize(small) + std::ssize(large));
    EXPECT_EQ(CountHandles(), handles + 1);
    EXPECT_EQ(CountGdiObjects(), gdiObjects + 1);
}
