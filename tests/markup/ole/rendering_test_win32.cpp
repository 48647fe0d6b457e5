/*
 * Renders items through GDI and checks single pixels of the result. The drawing comes from the
 * item's picture or from the object's own presentation, DrawOleItem puts it into a segment, and
 * ImageOf reads the image back as RGB or RGBA, with row 0 at the top. The last tests cover damaged
 * metafiles and leaked GDI objects.
 */
#include "addin/core/gdi_win32.h"
#include "addin/core/segments.h"
#include "markup/ole/item_mesh.h"
#include "tests/markup/ole/fixture.h"
#include "tests/support/process_census_win32.h"

#include <algorithm>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

const CByteArray kRed = {255, 0, 0, 255};
const CByteArray kBlue = {0, 0, 255, 255};
const CByteArray kWhite = {255, 255, 255, 255};
const CByteArray kClear = {0, 0, 0, 0};

/// Red at the top left, blue at the top right, white at the bottom left, and nothing at the bottom right.
CByteArray Quarters()
{
    return MetaFileOf({{0, 0, 50, 50, 0x0000FF}, {50, 0, 100, 50, 0xFF0000}, {0, 50, 50, 100, 0xFFFFFF}});
}

CByteArray Pixel(const standin::ImageDetails& image, int x, int y)
{
    // Gives 3 bytes for an opaque image and 4 for one with alpha, so the callers need not say
    // which.
    const std::size_t size = image.pixels.size() / image.width / image.height;
    const auto pixel = std::span(image.pixels).subspan((y * image.width + x) * size, size);
    return {pixel.begin(), pixel.end()};
}

} // namespace

class OleRenderingTest : public OleTest {
protected:
    standin::ImageDetails Render(CRectItem& item)
    {
        DrawOleItem(document.model, &item, 0);
        return ImageOf("ole0");
    }
};

TEST_F(OleRenderingTest, OpaquePictureIsRgbUpToItsCorners)
{
    const standin::ImageDetails image = Render(AddItem());

    EXPECT_EQ(image.format,
              "rgb, name = " + image.name +
                  ",texture options = (tiling=clamp,no down sampling,decimation filter = anisotropic )");
    EXPECT_THAT(Pixel(image, 0, 0), ElementsAre(0x10, 0x20, 0x30));
    EXPECT_THAT(Pixel(image, image.width - 1, image.height - 1), ElementsAre(0x10, 0x20, 0x30));
}

TEST_F(OleRenderingTest, WhatThePictureLeavesAloneIsTransparentAndItsWhiteIsNot)
{
    CRectItem& item = AddItem({0, 0}, {200, 100});
    item.picture = Quarters();

    const standin::ImageDetails image = Render(item);

    EXPECT_THAT(image.format, StartsWith("rgba, "));
    // The quarters meet near x = 100 and y = 50. The samples stay about 2 pixels away, so that
    // rounding does not matter.
    EXPECT_EQ(Pixel(image, 98, 48), kRed);
    EXPECT_EQ(Pixel(image, 102, 48), kBlue);
    EXPECT_EQ(Pixel(image, 98, 52), kWhite);
    EXPECT_EQ(Pixel(image, 102, 52), kClear);
}

TEST_F(OleRenderingTest, CroppedPictureShowsThePartInTheWindowWithinAClearBorder)
{
    // The middle of the item is 256 pixels from the window's left and 512 from its top.
    for (const double reach : {2048.0, 4194304.0}) {
        // With a reach of 2048 the item is 4096 pixels wide, and with 4194304 over eight million,
        // yet the bitmap keeps to the window: 1025 by 1024, with rows filled up to 1028.
        SCOPED_TRACE(reach);
        CRectItem& item = AddItem({256 - reach, 512 - reach}, {256 + reach, 512 + reach});
        item.picture = Quarters();

        const standin::ImageDetails image = Render(item);

        EXPECT_EQ(std::pair(image.width, image.height), std::pair(1028, 1024));
        EXPECT_EQ(Pixel(image, 1, 1), kRed);
        EXPECT_EQ(Pixel(image, 253, 509), kRed);
        EXPECT_EQ(Pixel(image, 259, 509), kBlue);
        EXPECT_EQ(Pixel(image, 253, 515), kWhite);
        EXPECT_EQ(Pixel(image, 259, 515), kClear);
        // The texture is clamped, so its edge pixels are repeated over the part of the box outside
        // the window. A clear border keeps that part empty. Column 1024 is the last one before the
        // filling.
        for (const auto& [x, y] : {std::pair(0, 100), {100, 0}, {1024, 100}, {100, 1023}})
            EXPECT_EQ(Pixel(image, x, y), kClear) << x << ", " << y;
    }
}

TEST_F(OleRenderingTest, SidesThatAreNotCroppedKeepTheirPixelsAndGetNoBlackStripe)
{
    // Rounding leaves the picture a pixel short of the bitmap's right edge.
    CRectItem& item = AddItem({-3584, 0}, {512, 512.125});
    item.picture = MetaFileOf({{0, 0, 100, 50, 0xFF0000}});

    const standin::ImageDetails image = Render(item);

    // The left side is cropped and gets the clear border. The top is not, and its first row keeps
    // its blue.
    EXPECT_EQ(Pixel(image, 0, 100), kClear);
    EXPECT_EQ(Pixel(image, 100, 0), kBlue);
    EXPECT_EQ(Pixel(image, 510, 100), kBlue);
    EXPECT_EQ(Pixel(image, image.width - 1, 400), kClear);
    const auto mesh = std::get<standin::SurfaceDetails>(GeometryIn("ole0").at(0).details);
    // A pair for each corner. The box is 4096 wide with 512 in the window, so it starts 3584 / 512
    // = 7 bitmaps to the left.
    EXPECT_THAT(mesh.parameters, Near({-7, 0, 1, 0, -7, 1, 1, 1}));
}

TEST_F(OleRenderingTest, ObjectDrawsItselfUnlessItIsEmbeddedWithAMetaFile)
{
    using enum CRectItem::Type;
    constexpr std::uint8_t kOfPicture = 0x10;
    constexpr std::uint8_t kOfObject = 0x77;
    // The colour's low byte is red, so the first byte of a pixel tells the source: 0x77 for the
    // object, 0x10 for the fixture's picture. A link without a presentation falls back on the
    // picture.
    const CByteArray own = MetaFileOf({{0, 0, 100, 100, kOfObject}});
    const struct {
        CRectItem::Type type;
        bool usesMetaFile;
        CByteArray presentation;
        std::uint8_t red;
    } cases[] = {
        {Embedded, true, own, kOfPicture},
        {Embedded, false, own, kOfObject},
        {Link, true, own, kOfObject},
        {Link, true, {}, kOfPicture},
    };
    for (const auto& [type, usesMetaFile, presentation, red] : cases) {
        CRectItem& item = AddItem();
        item.itemType = type;
        item.usesMetaFile = usesMetaFile;
        item.presentation = presentation;

        EXPECT_EQ(Pixel(Render(item), 5, 5).at(0), red);
    }
}

TEST_F(OleRenderingTest, DamagedPictureMakesNoSegment)
{
    constexpr std::size_t kSizeOfSecondRecord = 92;
    constexpr std::size_t kPointsOfFirstPolygon = 160;
    CByteArray endless = Quarters();
    // With a size of 0, a walk over the records would never get past this one.
    endless[kSizeOfSecondRecord] = 0;
    CByteArray cutShort = Quarters();
    cutShort.resize(cutShort.size() - 20);
    // GDI would read the points that the polygon claims, far beyond the picture.
    CByteArray overClaiming = Quarters();
    // The count has its low byte first, so this sets its top byte and claims over a billion
    // points.
    overClaiming[kPointsOfFirstPolygon + 3] = 0x40;

    for (const CByteArray& picture : {Bytes("no picture"), endless, cutShort, overClaiming}) {
        CRectItem& item = AddItem();
        item.picture = picture;
        DrawOleItem(document.model, &item, 0);

        EXPECT_FALSE(Exists("ole0")) << picture.size();
    }
}

TEST_F(OleRenderingTest, RegenerationLeaksNoGdiObject)
{
    AddItem().picture.clear();
    CRectItem& link = AddItem();
    link.itemType = CRectItem::Type::Link;
    link.presentation = Quarters();
    AddItem();
    for (const char* name : {"ole/ole0", "ole/ole1", "ole/ole2"})
        const SegmentScope segment(name);
    // A round before the count keeps objects that are made once and then kept from looking like
    // leaks.
    Raise(ViewerEvents::kDisplayChanged);
    const int before = CountGdiObjects();

    for (int round = 0; round < 50; ++round)
        Raise(ViewerEvents::kDisplayChanged);

    // Shows that the count notices a single object; otherwise equal counts would prove little.
    const GdiHandle<HBRUSH> provesTheCount(CreateSolidBrush(0));
    EXPECT_EQ(CountGdiObjects(), before + 1);
    EXPECT_EQ(AllImages().size(), 2U);
}
