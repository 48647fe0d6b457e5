/*
 * Checks how PreApplyTransforms moves the items of a bucket's sublists by the view's transform,
 * and that the bucket's own items stay as they were. ViewWithSublist builds a view with one fixed
 * transform, a bucket and a single sublist; the tests apply the transforms and fetch the changed
 * records through RecordOf. The expected points follow from turning first, then scaling, then
 * moving: (1, 0, 0) becomes (0, 1, 0), then (0, 2, 0), then (1, 2, 0).
 */
#include "platform/reader/drawing.h"
#include "platform/reader/item_records.h"
#include "tests/support/item_list.h"

#include <gmock/gmock.h>

#include <numbers>

using CDrwgDisplayLists::uiView_c;

namespace {

constexpr double kTolerance = 1e-12;

// Each coordinate is compared by its absolute difference, as the cosine of a quarter turn comes
// out as a tiny number and not as exactly zero.
MATCHER_P3(IsPoint, x, y, z, "")
{
    return std::abs(arg.x - x) < kTolerance && std::abs(arg.y - y) < kTolerance &&
           std::abs(arg.z - z) < kTolerance;
}

/// Turned a quarter about z, twice as large, then one along x; its own transforms are applied by the reader.
uiView_c ViewWithSublist(DisplayItemList ownItems, DisplayItemList sublistItems)
{
    mgXform_c viewXform = mg_RotateXform(std::numbers::pi / 2, {0, 0, 1});
    viewXform.scale = 2;
    viewXform.translation = {1, 0, 0};

    uiView_c view{.viewXform = viewXform, .scaleHint = 1};
    view.bucket =
        std::make_unique<uiViewBucket_c>(uiViewBucket_c{.data = BucketData{.firstItems = ownItems}});
    // RecordOf looks only into this first sublist, so the items to be transformed have to be here
    // and not in the bucket's own data.
    view.bucket->sublists.push_back(std::make_unique<uiViewBucket_c>(
        uiViewBucket_c{.data = BucketData{.firstItems = std::move(sublistItems)}}));
    return view;
}

template <class Record>
const Record& RecordOf(const uiView_c& view, std::size_t index)
{
    // The result refers into the view, which has to outlive it. Record must fit the kind of the
    // item at that index, as the payload is dereferenced without a test.
    return *view.bucket->sublists.at(0)->data->firstItems.at(index).payloadAs<Record>();
}

} // namespace

TEST(ViewTransformsTest, SublistItemsTurnAndGrowWithTheEdges)
{
    const mgXform_c plane = mg_RotateXform(std::numbers::pi / 2, {1, 0, 0});
    // The order of the items gives the indexes used below. The pen at index 5 has no geometry to
    // check and only has to pass through.
    uiView_c view = ViewWithSublist(
        {}, {Item(DIT_Text, TextRecord{.position = {1, 0, 0}, .angle = 0.25}),
             Item(DIT_Text, TextRecord{.position = {1, 0, 0}, .transform = plane, .angle = 0.25}),
             Item(DIT_Ellipse, EllipseRecord{.center = {0, 1, 0}, .majorLength = 3, .minorLength = 1}),
             Item(DIT_CircleArc, CircleRecord{.start = {1, 0, 0}, .end = {1, 0, 0}}),
             Item(DIT_SketchText, SketchTextRecord{.anchor = {5, 5, 0}}), Item(DIT_Pen, PenRecord{})});
    view.PreApplyTransforms();

    const auto& text = RecordOf<TextRecord>(view, 0);
    EXPECT_THAT(text.position, IsPoint(1, 2, 0));
    // Without a transform of its own, the text can show the turn only in its angle.
    EXPECT_NEAR(text.angle, 0.25 + std::numbers::pi / 2, kTolerance);

    const auto& planar = RecordOf<TextRecord>(view, 1);
    EXPECT_THAT(planar.position, IsPoint(1, 2, 0));
    EXPECT_EQ(planar.angle, 0.25) << "it turns with its plane";
    // The plane is a quarter turn about x, which leaves the x axis alone; the view's turn then
    // takes that axis to y.
    EXPECT_THAT((mgVector_c{1, 0, 0} * planar.transform->rotation), IsPoint(0, 1, 0));

    const auto& ellipse = RecordOf<EllipseRecord>(view, 2);
    EXPECT_THAT(ellipse.center, IsPoint(-1, 0, 0));
    EXPECT_THAT(ellipse.majorDirection, IsPoint(0, 1, 0));
    EXPECT_THAT(ellipse.minorDirection, IsPoint(-1, 0, 0));
    // Lengths are scaled but not turned, so 3 * 2 is exact and needs no tolerance.
    EXPECT_EQ(ellipse.majorLength, 6);
    EXPECT_EQ(ellipse.minorLength, 2);

    const auto& circle = RecordOf<CircleRecord>(view, 3);
    EXPECT_THAT(circle.start, IsPoint(1, 2, 0));
    EXPECT_THAT(circle.normal, IsPoint(0, 0, 1));

    const auto& sketchText = RecordOf<SketchTextRecord>(view, 4);
    EXPECT_THAT(sketchText.anchor, IsPoint(5, 5, 0)) << "its placement moves it";
    // The anchor keeps its value and the placement carries the whole transform: (5, 5, 0) turns to
    // (-5, 5, 0), doubles to (-10, 10, 0) and moves to (-9, 10, 0).
    EXPECT_THAT((mgPoint_c{5, 5, 0} * sketchText.placement), IsPoint(-9, 10, 0));
}

TEST(ViewTransformsTest, RecordSharedWithTheBucketsOwnItemsStaysForThem)
{
    // Both lists get a copy of this one item, so a change made in place to a shared record would
    // show in the bucket's own list as well.
    const uoDisplayItem_c line = LineItem({1, 0, 0}, {2, 0, 0});
    uiView_c view = ViewWithSublist({line}, {line});
    view.PreApplyTransforms();

    EXPECT_THAT(view.bucket->data->firstItems.at(0).payloadAs<LineRecord>()->end, IsPoint(2, 0, 0));
    EXPECT_THAT(RecordOf<LineRecord>(view, 0).end, IsPoint(1, 4, 0));
}
