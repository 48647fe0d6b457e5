/*
 * Works out where an item's picture falls on the screen: the size of the full picture, the part of
 * it that goes into a bitmap, and the texture coordinates that fit this part to the box. The
 * camera turns the box into pixels, which the scale then divides. Nothing is placed unless the
 * document is loaded and active and there is a current view.
 */
#include "markup/ole/placement.h"

#include "tests/markup/ole/fixture.h"

#include <bit>
#include <cmath>

using namespace ViewerEvents;

// Googletest calls this to print a mapping in a failed comparison. The cast compiles just as long
// as the mapping is as large as six ints.
void PrintTo(const ImageMapping& mapping, std::ostream* out)
{
    *out << testing::PrintToString(std::bit_cast<std::array<int, 6>>(mapping));
}

class OlePlacementTest : public OleTest {
protected:
    std::optional<OlePlacement> Place(mgPoint_c low, mgPoint_c high, const RenderScale& scale = {})
    {
        return PlaceOleItem(document.model, AddItem(low, high).box, scale);
    }
};

TEST_F(OlePlacementTest, BitmapFollowsTheSizeOnScreenAndIsCroppedWhenThatIsLarge)
{
    const struct {
        const char* what;
        mgPoint_c low;
        mgPoint_c high;
        RenderScale scale;
        // The size of the full picture, the size of the bitmap, and the picture's offset in the
        // bitmap, counted from the top left. For 100 by 25.5 the height is cut to 25, and 25 * 100
        // / 25.5 = 98.04 gives the width 98 + 1 = 99.
        ImageMapping mapping;
        // Coordinates 0 to 1 cover the bitmap. In the case cropped at the left, 1024 of 4096 units
        // are in the window, so the box begins 3072 / 1024 = 3 bitmaps further left, at -3.
        std::array<float, 4> leftRightBottomTop = {0, 1, 0, 1};
    } cases[] = {
        {"exact shape", {0, 0, 5}, {1000, 500, 9}, {}, {1001, 500, 1001, 500, 0, 0}},
        {"too wide once truncated", {0, 0}, {100, 25.5}, {}, {99, 25, 99, 25, 0, 0}},
        {"too high once truncated", {0, 0}, {25.5, 100}, {}, {25, 99, 25, 99, 0, 0}},
        {"too low once truncated", {0, 0}, {25, 100.5}, {}, {25, 101, 25, 101, 0, 0}},
        {"below a pixel", {0, 0}, {0.5, 0.25}, {}, {1, 1, 1, 1, 0, 0}},
        {"at the crop limit", {-1650, 0}, {550, 550}, {}, {2201, 550, 2201, 550, 0, 0}},
        {"left cropped", {-3072, 0}, {1024, 512}, {}, {4097, 512, 1025, 512, -3072, 0}, {-3, 1, 0, 1}},
        {"right cropped", {512, 0}, {4608, 512}, {}, {4097, 512, 513, 512, 0, 0}, {0, 8, 0, 1}},
        {"top cropped", {0, 512}, {512, 4608}, {}, {513, 4096, 513, 512, 0, -3584}, {0, 1, 0, 8}},
        {"all cropped",
         {-1024, -2048},
         {3072, 2048},
         {},
         {4097, 4096, 1025, 1024, -1024, -1024},
         {-1, 3, -2, 2}},
        {"halved",
         {-1024, -2048},
         {3072, 2048},
         {0, 2, 2},
         {2049, 2048, 513, 512, -512, -512},
         {-1, 3, -2, 2}},
        {"divided unevenly", {0, 0}, {400, 400}, {0, 2, 4}, {199, 100, 199, 100, 0, 0}},
    };
    for (const auto& [what, low, high, scale, mapping, edges] : cases) {
        SCOPED_TRACE(what);
        const std::optional<OlePlacement> placement = Place(low, high, scale);

        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->mapping, mapping);
        const auto [left, right, bottom, top] = edges;
        EXPECT_EQ(placement->textureCoordinates,
                  (TextureCoordinates{left, bottom, right, bottom, left, top, right, top}));
    }
}

TEST_F(OlePlacementTest, KeyChoosesAnotherCamera)
{
    standin::Segment& printer = viewer.tree.MakePath(viewer.tree.Root(), "printer");
    // 4096 pixels for 1024 units, four times as many as in the window, so an item 20 high needs
    // 80.
    printer.camera = {{512, 512, 0}, 1024, 1024, 4096, 4096};

    EXPECT_EQ(Place({0, 0}, {40, 20}, {.key = printer.key}).value().mapping.height, 80);
}

TEST_F(OlePlacementTest, ItemOutOfSightOrOfSenselessSizeIsNotPlaced)
{
    // The last two boxes are small, but their divisors blow them up: 100 / 0.007 is about 14,286
    // pixels each way, and 1000 / 0.0001 is ten million rows.
    const struct {
        const char* what;
        mgPoint_c low;
        mgPoint_c high;
        RenderScale scale;
    } cases[] = {
        {"outside", {2000, 0}, {2100, 100}},
        {"no width", {5, 0}, {5, 100}},
        {"no depth", {0, 5}, {100, 5}},
        {"cropped to a line", {1024, 0}, {9000, 100}},
        {"beyond 32 bits", {0, 0}, {3e9, 100}},
        {"beyond a float", {-1e300, 0}, {1e300, 100}},
        {"infinite", {0, 0}, {INFINITY, 100}},
        {"not a number", {0, NAN}, {100, NAN}},
        {"first divisor 0", {0, 0}, {100, 100}, {0, 0, 1}},
        {"second divisor 0", {0, 0}, {100, 100}, {0, 1, 0}},
        {"divisor not a number", {0, 0}, {100, 100}, {0, NAN, 1}},
        {"divided beyond 32 bits", {0, 0}, {1e9, 100}, {0, 0.25, 1}},
        {"gigabytes", {0, 0}, {100, 100}, {0, 0.007, 0.007}},
        {"an endless strip", {0, 0}, {1, 1000}, {0, 1, 0.0001}},
    };
    for (const auto& [what, low, high, scale] : cases)
        EXPECT_FALSE(Place(low, high, scale)) << what;
}

TEST_F(OlePlacementTest, NothingIsPlacedUnlessTheDocumentIsOnShow)
{
    const auto placed = [this] { return Place({0, 0}, {10, 10}).has_value(); };

    Raise(kSuppressOleImages);
    EXPECT_FALSE(placed());
    Raise(kResumeOleImages);
    EXPECT_TRUE(placed());

    Raise(kDocumentUnloading);
    viewer.thread.dispatcher.Raise(kViewActivated, document.GetHoopsView());
    EXPECT_FALSE(placed()) << "not loaded";
    // Unloading also ends the activation, so after loading again the view must be activated once
    // more.
    Raise(kDocumentUnloading);
    Raise(kDocumentLoaded);
    EXPECT_FALSE(placed()) << "not active";

    viewer.thread.dispatcher.Raise(kViewActivated, document.GetHoopsView());
    viewer.thread.currentView = nullptr;
    EXPECT_FALSE(placed()) << "no current view";
}
