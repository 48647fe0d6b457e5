/*
 * Checks the Win32 timer that regenerates the images some time after the last change of the camera
 * or the view rectangle. A message-only window stands for the view's; events start the timer, Pump
 * delivers its messages, and updateCount shows that the refresh has happened.
 */
#include "addin/core/segments.h"
#include "markup/ole/item_mesh.h"
#include "tests/markup/ole/fixture.h"

#include <windows.h>

using namespace ViewerEvents;

class OleTimerTest : public OleTest {
protected:
    OleTimerTest()
    {
        document.view->window = m_window;
        const SegmentScope segment("ole");
        DrawOleItem(document.model, &AddItem(), 0);
    }
    ~OleTimerTest() override { DestroyWindow(m_window); }

    /// Whether the timer was running.
    bool StopTimer() { return KillTimer(m_window, 129); }

    /// Delivers messages until the view has been redrawn or the time is up.
    void Pump(DWORD milliseconds)
    {
        const DWORD start = GetTickCount();
        // Timer messages come through the queue, so the timer takes effect just while this loop
        // runs. The unsigned difference stays right when the tick count wraps round.
        while (document.view->updateCount == 0 && GetTickCount() - start < milliseconds) {
            Sleep(5);
            if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
        }
    }

private:
    HWND m_window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
};

TEST_F(OleTimerTest, ImagesFollowTheCameraOnceItHasComeToRest)
{
    Camera() = {{256, 256, 0}, 512, 512, 1024, 1024};
    DWORD lastMove = 0;
    // The moves take about a second in all, longer than the 700 ms below, so the old height of 20
    // shows that a move starts the wait again.
    for (int move = 0; move < 4; ++move) {
        lastMove = GetTickCount();
        Raise(kCameraChanged);
        Pump(250);
    }
    EXPECT_EQ(ImageOf("ole/ole0").height, 20);

    Pump(20000);

    EXPECT_GT(GetTickCount() - lastMove, 700U);
    EXPECT_EQ(ImageOf("ole/ole0").height, 40);
    EXPECT_EQ(document.view->updateCount, 1);
    EXPECT_FALSE(StopTimer());
}

TEST_F(OleTimerTest, DocumentThatIsNotRefreshableIsWaitedFor)
{
    document.refreshable = false;
    Raise(kCameraChanged);
    Pump(1000);
    EXPECT_EQ(document.view->updateCount, 0);

    // No event is raised here, so the refresh has to come from the timer that kept running.
    document.refreshable = true;
    Pump(20000);
    EXPECT_EQ(document.view->updateCount, 1);
}

TEST_F(OleTimerTest, OnlyAChangeOfTheViewRectangleStartsTheTimer)
{
    // The first rectangle is just remembered, as there is none to compare it with.
    const std::pair<ViewRect, bool> steps[] = {{{0, 0, 800, 600}, false},
                                               {{0, 0, 800, 600}, false},
                                               {{0, 0, 800, 601}, true},
                                               {{0, 0, 800, 601}, false}};
    for (const auto& [rect, starts] : steps) {
        Raise(kViewRectChanged, &rect);
        EXPECT_EQ(StopTimer(), starts);
    }
}

TEST_F(OleTimerTest, ClosingStopsTheTimerAndNothingStartsItAgain)
{
    const ViewRect rects[] = {{0, 0, 1, 1}, {0, 0, 2, 2}};
    Raise(kViewRectChanged, &rects[0]);
    Raise(kCameraChanged);

    Raise(kDocumentClosing);
    Raise(kCameraChanged);
    // Differs from the first rectangle, so it would start the timer were the document not closing.
    Raise(kViewRectChanged, &rects[1]);

    EXPECT_FALSE(StopTimer());
}
