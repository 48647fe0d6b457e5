/*
 * Checks how viewer events drive the redrawing of OLE items, and how documents and views get their
 * extensions and subscriptions. The event tests draw one item, raise events through the dispatcher
 * and watch the active, loaded and suppressed flags together with the name of the shown image. The
 * extension tests start from a plain scene instead, so that they can attach the application
 * extension themselves.
 */
#include "markup/ole/extensions.h"

#include "addin/core/host_context.h"
#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "markup/ole/item_mesh.h"
#include "tests/markup/ole/fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class OleEventsTest : public OleTest {
protected:
    // The base constructor has already announced the active view and the loaded document, so the
    // tests start with both flags set and one drawn item.
    OleEventsTest()
    {
        const SegmentScope segment("ole");
        DrawOleItem(document.model, &AddItem(), 0);
    }

    // Detects a redraw by the image name, since a regenerated image is shown under a new one; the
    // size or content need not change.
    bool Regenerates(EventId id, const void* sender, const void* payload = nullptr)
    {
        const std::string before = ImageOf("ole/ole0").name;
        viewer.thread.dispatcher.Raise(id, sender, payload);
        return ImageOf("ole/ole0").name != before;
    }

    const EDocument* self = &document;
    const HoopsView* ownView = document.GetHoopsView();
    const int stranger = 0;
};

// The steps run in order on one document, so each row's flags carry over into the next. For
// example, 168 from the document sets S, 118 then redraws nothing, 169 from a stranger leaves S
// alone, and 169 from the document clears it and redraws. Event 118 redraws even for a stranger,
// whereas 167 and 270 need the document as sender.
TEST_F(OleEventsTest, EventsSetTheFlagsAndRegenerateOnlyWhileTheDocumentIsOnShow)
{
    const struct {
        EventId id;
        const void* sender;
        bool regenerates;
        std::string_view flags;
    } steps[] = {
        {167, self, true, "AL-"},       {118, &stranger, true, "AL-"},  {270, self, true, "AL-"},
        {122, self, false, "AL-"},      {167, &stranger, false, "AL-"}, {270, &stranger, false, "AL-"},
        {168, &stranger, false, "AL-"}, {163, &stranger, false, "AL-"}, {106, &stranger, false, "AL-"},
        {168, self, false, "ALS"},      {118, self, false, "ALS"},      {169, &stranger, false, "ALS"},
        {169, self, true, "AL-"},       {101, &stranger, false, "-L-"}, {118, self, false, "-L-"},
        {168, self, false, "-LS"},      {169, self, false, "-L-"},      {101, ownView, false, "AL-"},
        {163, self, false, "---"},      {101, ownView, false, "A--"},   {270, self, false, "A--"},
        {167, self, true, "AL-"},       {106, self, false, "---"},
    };
    const RenderScale scale;
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(Regenerates(step.id, step.sender, &scale), step.regenerates);
        EXPECT_EQ((std::string{container.IsActive() ? 'A' : '-', container.IsLoaded() ? 'L' : '-',
                               container.IsSuppressed() ? 'S' : '-'}),
                  step.flags);
    }
    EXPECT_EQ(document.view->updateCount, 0);
    EXPECT_FALSE(document.model.refreshingOle);
}

TEST_F(OleEventsTest, ScaleOfTheEventReachesTheImage)
{
    // The two factors differ, so swapping them would miss the expected 24 by 80.
    const RenderScale scale{0, 2, 0.25};
    Raise(ViewerEvents::kRenderAtScale, &scale);

    EXPECT_EQ(ImageOf("ole/ole0").width, 24);
    EXPECT_EQ(ImageOf("ole/ole0").height, 80);
}

TEST_F(OleEventsTest, ModelThatDidNotLoadIsLeftAlone)
{
    for (const LoadState state : {LoadState::Cancelled, LoadState::Failed}) {
        document.model.loadState = state;
        EXPECT_FALSE(Regenerates(ViewerEvents::kDocumentLoaded, self));
        EXPECT_FALSE(document.model.hasOleObjects);
    }

    // Unloading clears the active flag, so the load that follows reaches a document whose view is
    // not active.
    document.model.loadState = LoadState::Ready;
    Raise(ViewerEvents::kDocumentUnloading);
    Raise(ViewerEvents::kDocumentLoaded);
    EXPECT_TRUE(document.model.hasOleObjects) << "the model is told even while its view is not active";
}

TEST_F(OleEventsTest, RefreshMarkIsTakenBackAfterAnException)
{
    // No segment has this key, so the redraw throws midway, while the model is marked as
    // refreshing.
    const RenderScale deadKey{.key = 123456};

    EXPECT_THROW(Raise(ViewerEvents::kRenderAtScale, &deadKey), standin::GraphicsError);
    EXPECT_FALSE(document.model.refreshingOle);
}

using OleExtensionsTest = SceneTest;

TEST_F(OleExtensionsTest, NewDocumentsAndViewsAreExtendedAndSubscribedUntilTheyClose)
{
    viewer.GetExtensionList().AddExtension(std::make_unique<OleAppExtension>());
    standin::Document& extended = viewer.NewDocument("extended");

    // This document was created before the extension was added, so it has no container.
    EXPECT_EQ(GetOleItemContainer(document), nullptr);
    EXPECT_NE(GetOleItemContainer(extended), nullptr);
    const auto* ofView = extended.view->GetExtensionList().FindExtension(0x454F4C45);
    ASSERT_NE(ofView, nullptr);
    EXPECT_TRUE(dynamic_cast<const OleViewExtension&>(*ofView).IsInitialized());
    EXPECT_THAT(viewer.thread.dispatcher.subscriptions,
                ElementsAre(Key(167), Key(122), Key(270), Key(164), Key(163), Key(106), Key(168), Key(169),
                            Key(101), Key(118)));

    viewer.CloseDocument(extended);
    EXPECT_THAT(viewer.thread.dispatcher.subscriptions, IsEmpty());
}

TEST_F(OleExtensionsTest, WithoutADispatcherNothingIsSubscribed)
{
    // Clears the global context for this scope only; the earlier value returns when the test ends.
    const ScopedValue noContext(g_hostContext, nullptr);

    OleAppExtension().DocumentCreated(document);

    EXPECT_THAT(viewer.thread.dispatcher.subscriptions, IsEmpty());
}
