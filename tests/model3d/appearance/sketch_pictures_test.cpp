/*
 * Builds textured rectangles from the sketch pictures of a document and checks their segments,
 * points and matrices. AddPicture and MakeDrawing prepare the document, then Build runs the import
 * into the model's segment. What the document holds decides the layout: pictures of a model lie
 * under its one view, those of a drawing under their sheets. Building twice in one test goes into
 * the same segments.
 */
#include "model3d/appearance/sketch_pictures.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "platform/classlib/exceptions.h"
#include "tests/support/scene_test.h"
#include "tests/support/test_document.h"

#include <numbers>

using standin::Attribute;
using standin::GeometryType;
using testing::ElementsAre;

namespace {

const std::string kModelPictures = "config0/sheet0/view0/sketchbitmaps";

class SketchPicturesTest : public SceneTest {
protected:
    /// Four units wide and six high, from (1, 1, 0). Its own transform moves it along z, its view's along x.
    moSketchBitmapData_c& AddPicture(const wchar_t* name = L"Picture")
    {
        // The size in units is pixels times scale: 4 * 1 wide and 2 * 3 high. The bytes are three
        // for each of the 4 * 2 pixels, 24 in all, which is just enough.
        const moSketchBitmapData_c data{.position = {1, 1, 0},
                                        .heightScale = 3,
                                        .widthScale = 1,
                                        .width = 4,
                                        .height = 2,
                                        .name = name,
                                        .bitmapData = CByteArray(4 * 2 * 3)};
        const moSketchBitmap_c picture{data, mg_TranslateXform({0, 0, 5}), mg_TranslateXform({100, 0, 0})};
        // The picture itself is held by a pointer, so the returned reference stays valid when more
        // pictures are added.
        return doc.sketchBitmaps.emplace_back(std::make_unique<moSketchBitmap_c>(picture))->data;
    }

    bool Build() { return BuildSketchPictures(doc, document.model); }

    void MakeDrawing(int sheetCount)
    {
        // The presence of drawingData makes the document a drawing. Sheets need no content, as
        // only their number matters here.
        doc.drawingData = std::make_unique<ModelDisplayData>();
        for (int sheet = 0; sheet < sheetCount; ++sheet)
            doc.drawingData->sheets.push_back(std::make_unique<SheetData>());
    }

    TestDocument doc;
};

} // namespace

TEST_F(SketchPicturesTest, EmptyPicturesKeepTheirNumbers)
{
    EXPECT_FALSE(Build());
    AddPicture(L"Logo");
    // A picture without bytes and a null entry produce no segment but still use up a number, so
    // the next one is sketchbitmap3. Its markup name counts from one and is therefore Markup4.
    AddPicture().bitmapData.clear();
    doc.sketchBitmaps.push_back(nullptr);
    AddPicture(L"Ink, size=9").isInkMarkup = true;
    EXPECT_TRUE(Build());

    EXPECT_THAT(ChildNames(kModelPictures), ElementsAre("sketchbitmap0", "sketchbitmap3"));
    const std::string ink = kModelPictures + "/sketchbitmap3";
    EXPECT_EQ(Option(ink, "InkMarkupName"), "Markup4");
    EXPECT_EQ(Option(kModelPictures + "/sketchbitmap0", "InkMarkupName"), "");
    EXPECT_THAT(Texts(ink, Attribute::Visibility), ElementsAre("edges=off, markers=off, lights=off"));
    EXPECT_THAT(Texts(ink, Attribute::RenderingOptions),
                ElementsAre("general displacement = -1, hlro=(render faces=on)"));
    // Comma and equals sign have a meaning in option texts and are replaced by underscores in the
    // texture name.
    EXPECT_THAT(document.model.textureNames, ElementsAre("Ink_ size_9", "Logo"));
}

TEST_F(SketchPicturesTest, ModelPictureIsPlacedByItsCornersAndOnlyAnAssemblyAddsItsView)
{
    const std::string path = kModelPictures + "/sketchbitmap0";
    AddPicture();
    Build();
    // The corners run from (1, 1) to (5, 7), and the picture's own transform is already worked
    // into them as z = 5. The view's 100 along x is left out.
    EXPECT_THAT(GeometryIn(path).at(0).points, Near({1, 1, 5, 5, 1, 5, 1, 7, 5, 5, 7, 5}));
    EXPECT_FALSE(SegmentAt(path).matrix);

    // Once the document is an assembly, the view's transform is set as a matrix, with the shift in
    // its last row.
    doc.assemblyData = std::make_unique<ModelDisplayData>();
    Build();
    EXPECT_THAT(SegmentAt(path).matrix.value(),
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100, 0, 0, 1}));
}

TEST_F(SketchPicturesTest, SheetPictureTurnsAboutItsCornerInPlaceOfItsTransform)
{
    MakeDrawing(2);
    // Sheet numbers count from one and segments from zero, so number 2 goes to sheet1. The
    // pictures that keep the default number land in sheet0.
    AddPicture().sheetNumber = 2;
    AddPicture().angle = std::numbers::pi / 2;
    moSketchBitmapData_c& tilted = AddPicture();
    tilted.angle = std::numbers::pi / 2;
    tilted.rotateAboutX = true;
    Build();

    // On a sheet the points stay at z = 0, and both transforms go into the matrix: 5 along z and
    // 100 along x.
    EXPECT_THAT(GeometryIn("sheet1").at(0).points, Near({1, 1, 0, 5, 1, 0, 1, 7, 0, 5, 7, 0}));
    EXPECT_THAT(SegmentAt("sheet1/sketchbitmaps/sketchbitmap0").matrix.value(),
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100, 0, 5, 1}));
    // The angle replaces the picture's own transform, so the 5 along z is gone. The corner (1, 1)
    // turns to (-1, 1), and the shift of 102 brings it to (101, 1), which is its old place plus
    // the view's 100.
    EXPECT_THAT(SegmentAt("sheet0/sketchbitmaps/sketchbitmap1").matrix.value(),
                MatrixNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 102, 0, 0, 1}));
    // Turned about x, the corner (1, 1, 0) becomes (1, 0, 1), and the shift (100, 1, -1) takes it
    // to (101, 1, 0).
    EXPECT_THAT(SegmentAt("sheet0/sketchbitmaps/sketchbitmap2").matrix.value(),
                MatrixNear({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 100, 1, -1, 1}));
}

TEST_F(SketchPicturesTest, PictureOnASheetThatDoesNotExistIsOnEverySheetAndHiddenWithIt)
{
    MakeDrawing(2);
    // With two sheets the valid numbers are 1 and 2, so 0 and 3 both miss and these pictures are
    // repeated on each sheet.
    AddPicture(L"Stray").sheetNumber = 0;
    AddPicture(L"Far").sheetNumber = 3;
    AddPicture(L"Own").sheetNumber = 2;
    {
        // The sheet is hidden before the build, so the build must reuse this segment and its
        // pictures must not switch their faces on again.
        const SegmentScope hidden("sheet1");
        Graphics().SetVisibility("off");
    }
    Build();

    EXPECT_THAT(ChildNames("."), ElementsAre("sheet1", "sheet0"));
    EXPECT_THAT(ChildNames("sheet0/sketchbitmaps"), ElementsAre("sketchbitmap0", "sketchbitmap1"));
    EXPECT_THAT(ChildNames("sheet1/sketchbitmaps"),
                ElementsAre("sketchbitmap0", "sketchbitmap1", "sketchbitmap2"));
    const auto visibilityOf = [this](const std::string& picture) {
        return DrawnWith(GeometryKey(picture, GeometryType::Mesh), Attribute::Visibility, "faces");
    };
    EXPECT_EQ(visibilityOf("sheet0/sketchbitmaps/sketchbitmap0"), "");
    EXPECT_EQ(visibilityOf("sheet1/sketchbitmaps/sketchbitmap0"), "off");
    EXPECT_EQ(visibilityOf("sheet1/sketchbitmaps/sketchbitmap1"), "off");
    EXPECT_THAT(document.model.textureNames, ElementsAre("Far", "Own", "Stray"));
}

TEST_F(SketchPicturesTest, TooFewBytesEndTheImport)
{
    moSketchBitmapData_c& data = AddPicture();
    // 23 bytes remain where 24 are needed.
    data.bitmapData.pop_back();
    EXPECT_THROW(Build(), CInvalidArgException);

    // In 32 bits 2^31 * 2^31 wraps to 0, and the few bytes would then seem enough. The product has
    // to be formed in a wider type or checked.
    data.width = data.height = 0x80000000;
    EXPECT_THROW(Build(), CInvalidArgException);
}
