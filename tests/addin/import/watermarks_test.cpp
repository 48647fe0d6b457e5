/*
 * Runs a table of opening documents through AddOpeningWatermarks and checks which text lands in
 * the scene and what state the document is left in. Each case packs a list stamp and the model's
 * stamps into a storage, sets the lookup option and the document's earlier state, then compares
 * texts, visibility, state and staleness.
 */
#include "addin/import/watermarks.h"

#include "addin/core/resources.h"
#include "platform/reader/storage.h"
#include "tests/support/import_test.h"

using WatermarksTest = ImportTest;

TEST_F(WatermarksTest, StampsAndTheViewersStateDecideWhatIsShown)
{
    using enum WatermarkState;
    const EString stale = LoadText(StringId::StaleWatermark);
    const EString refresh = LoadText(StringId::RefreshWatermark);
    // Bytes 4 and 5 carry the stamp that counts, low byte first: a list stamp of {7, 1} reads as
    // 263 and differs from 7 by its high byte alone.
    const auto modelStamps = [](std::uint8_t stamp) { return CByteArray{9, 9, 9, 9, stamp, 0, 9, 9, 9}; };
    // A stale list is reported even in state AfterRead and with lookup disabled. The refresh text
    // needs lookup enabled and a state of ShowNow or Toggle, and of these only ShowNow moves on to
    // Shown.
    const struct {
        const char* name;
        CByteArray listStamp, modelStamp;
        WatermarkState before;
        bool lookupDisabled;
        std::vector<EString> texts;
        WatermarkState after;
    } cases[] = {
        {"stale", {5, 0}, modelStamps(7), ShowNow, false, {stale}, ShowNow},
        {"stale by the high byte", {7, 1}, modelStamps(7), AfterRead, true, {stale}, AfterRead},
        {"shown now", {5, 0}, modelStamps(5), ShowNow, false, {refresh}, Shown},
        {"toggled", {5, 0}, modelStamps(5), Toggle, false, {refresh}, Toggle},
        {"put off", {5, 0}, modelStamps(5), AfterRead, false, {}, AfterRead},
        {"no lookup", {5, 0}, modelStamps(5), ShowNow, true, {}, ShowNow},
        {"no list stamp", {0, 0}, modelStamps(7), AfterRead, false, {}, AfterRead},
        {"half a list stamp", {5}, modelStamps(7), AfterRead, false, {}, AfterRead},
        {"model stamps of eight bytes", {5, 0}, {9, 9, 9, 9, 7, 0, 9, 9}, AfterRead, false, {}, AfterRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standin::Document& opening = viewer.NewDocument("test");
        opening.docBase.watermarkState = c.before;
        viewer.options.docMgrLookupDisabled = c.lookupDisabled;
        const EString path =
            Pack("{}", {{"_DL_VERSION_9000/DLUpdateStamp", c.listStamp}, {"ModelStamps", c.modelStamp}});

        AddOpeningWatermarks(opening, *suFileStorage::createStorage(path.GetAsWide()));

        std::vector<EString> texts;
        for (const auto& [text, tag] : opening.scene.watermarks) {
            texts.push_back(text);
            EXPECT_EQ(tag, "t_Opening_Files");
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(opening.scene.watermarksShown, !c.texts.empty());
        EXPECT_EQ(opening.docBase.watermarkState, c.after);
        // The refresh text and an empty result must both leave the stamp state at something other
        // than Stale.
        EXPECT_EQ(opening.docBase.stampState == StampState::Stale, c.texts == std::vector{stale});
    }
}
