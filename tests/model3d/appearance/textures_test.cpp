/*
 * Applies textures to face segments and follows each image from its source to the shared segment
 * that stores it. Sources are files on disk, images embedded in the document, the data folder and
 * built-in pictures. Apply opens a face and calls ApplyMaterialTexture, after which a test reads
 * the definition on the face and the list from SharedImages. Images have different widths, which
 * show the source that was used. What an import remembers lasts until a new ImportStateScope,
 * while the shared segment outlives it.
 */
#include "model3d/appearance/textures.h"

#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "model3d/appearance/data_folder.h"
#include "model3d/appearance/face_material.h"
#include "model3d/appearance/texture_files.h"
#include "platform/classlib/archive.h"
#include "tests/support/folders.h"
#include "tests/support/scene_test.h"

using standin::Attribute;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// Images are stored here once for all faces, whose own definitions refer to them by name.
constexpr char kShared[] = "/Include Library/shared/texturedefs";

/// A bitmap file of one row. Its width tells the tests which file an image came from.
CByteArray ImageFile(std::uint32_t width)
{
    // A bitmap file starts with a file header of 14 bytes and an info header of 40.
    constexpr std::uint32_t kHeadersSize = 54;
    // Planes and bits per pixel are two neighbouring 16-bit fields, written as one number with the
    // lower half first.
    constexpr std::uint32_t kOnePlaneOf32Bits = 1 | 32 << 16;
    // With four bytes to a pixel a row needs no padding.
    const CByteArray pixels(4 * width);
    CMemFile file({'B', 'M'});
    // The fields are file size, a reserved zero, offset of the pixels, size of the info header,
    // width and height. The archive is a temporary that ends with this statement, before the
    // pixels are written behind the headers.
    CArchive(file) << kHeadersSize + 4 * width << 0U << kHeadersSize << 40U << width << 1U
                   << kOnePlaneOf32Bits << 0U << 0U << 0U << 0U << 0U << 0U;
    file.Write(pixels);
    return file.Detach();
}

moVisualProperties_c Textured(const wchar_t* userName, const uoMaterialTextureProperties& texture = {})
{
    // The user name decides where the picture comes from: "texture" stands for the given file,
    // while "thread" and "weldment" bring their own image and need no file name.
    return {0, {{.texture = texture, .userName = userName}}};
}

moVisualProperties_c FromFile(const EString& path)
{
    return Textured(L"texture", {.filename = path.GetAsWide()});
}

class TexturesTest : public SceneTest {
protected:
    bool Apply(const char* face, const moVisualProperties_c& properties)
    {
        // The segment must be open during the call, since the face is not passed as an argument.
        const SegmentScope segment(face);
        return ApplyMaterialTexture(&properties, &embedded, document);
    }

    /// The name and the width of each.
    std::vector<std::pair<std::string, int>> SharedImages()
    {
        std::vector<std::pair<std::string, int>> images;
        for (const standin::Geometry& geometry : GeometryIn(kShared)) {
            const auto& image = std::get<standin::ImageDetails>(geometry.details);
            images.emplace_back(image.name, image.width);
        }
        return images;
    }

    TemporaryFolder folder;
    // Points the global data folder at the temporary one. It must be declared after folder,
    // because its initialiser reads the path.
    ScopedValue<EString> dataFolder{g_dataFolder, folder.Path()};
    EmbeddedImages embedded;
};

} // namespace

TEST_F(TexturesTest, FacesShareTheImageAndEachDefinesItsOwnTexture)
{
    // Only the last extension is dropped, so the name keeps its inner dot and becomes oak.v2.
    const EString file = folder.Write("oak.v2.bmp", ImageFile(3));
    EXPECT_TRUE(Apply("first", FromFile(file)));
    Apply("second", Textured(L"PRESMGRTEXTURE", {.filename = file.GetAsWide()}));

    EXPECT_THAT(SharedImages(), ElementsAre(Pair("oak.v2", 3)));
    EXPECT_THAT(Texts(kShared, Attribute::Visibility), ElementsAre("images=off"));
    for (const std::string face : {"first", "second"}) {
        // Image and name are shared, but each definition names the matrix segment below its own
        // face, so one face can be transformed without the other.
        const std::string transform = SegGetPath(SegmentAt(face + "/tex_matrix_0").key).GetAsUTF8();
        EXPECT_THAT(SegmentAt(face).textures,
                    ElementsAre(Pair("decal_oak.v2", "no decal, parameterization source=uv,no down sample,"
                                                     "source='oak.v2', transform='" +
                                                         transform + "'")));
        EXPECT_THAT(Texts(face, Attribute::Color), ElementsAre("face=(diffuse =decal_oak.v2)"));
        EXPECT_THAT(Texts(face, Attribute::RenderingOptions),
                    ElementsAre("attribute lock=(color=(face=diffuse))"));
    }
}

TEST_F(TexturesTest, MaterialsAreTexturedOnlyInTextureMode)
{
    // The weldment image is built in, so nothing but the mode can keep the texture away in the
    // first call.
    const moVisualProperties_c weld = Textured(L"weldment");
    ApplyFaceMaterial(document, document.model.key, &weld, false, nullptr);
    EXPECT_THAT(SegmentAt(".").textures, IsEmpty());

    viewer.options.textureMode = TextureMode::On;
    ApplyFaceMaterial(document, document.model.key, &weld, false, nullptr);
    // The texture adds a second colour text and leaves the material's own, with its gloss, in
    // place.
    EXPECT_THAT(Texts(".", Attribute::Color),
                ElementsAre(HasSubstr("gloss"), "face=(diffuse =decal_weldment)"));
}

TEST_F(TexturesTest, ImageIsSoughtOnDiskThenInTheDocumentThenInTheDataFolder)
{
    // Width 3 marks the data folder, 1 the disk, and 2, 4 and 5 the document. The file a.bmp
    // exists in all three places, and the disk wins.
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"})
        folder.Write(EString("images/textures/wood/") + name, ImageFile(3));
    const EString onDisk = folder.Write("a.bmp", ImageFile(1));
    // The damaged file must not end the search: the embedded image of width 2 is used.
    const EString damagedOnDisk = folder.Write("b.bmp", "no image");
    // Of two keys that differ in case alone, the later counts.
    embedded = {{onDisk.GetAsWide(), ImageFile(2)},
                {damagedOnDisk.GetAsWide(), ImageFile(2)},
                {L"X:\\WOOD\\C.BMP", ImageFile(2)},
                {L"X:\\E.BMP", ImageFile(4)},
                {L"x:\\e.bmp", ImageFile(5)}};

    // Embedded images are found whatever the case of their path. d.bmp is in neither of the first
    // two places and comes from the data folder.
    for (const EString& path : {onDisk, damagedOnDisk, EString("x:\\Wood\\c.bmp"), EString("x:\\Wood\\d.bmp"),
                                EString("x:\\E.bmp")})
        EXPECT_TRUE(Apply("face", FromFile(path)));

    EXPECT_THAT(SharedImages(),
                ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 2), Pair("d", 3), Pair("E", 5)));
}

TEST_F(TexturesTest, ImageIsDecodedOnceInEachImport)
{
    const EString file = folder.Write("oak.bmp", ImageFile(3));
    Apply("first", FromFile(file));
    // The second face can only be textured from what the first one loaded, since the file is now
    // useless. In the next import that memory is gone, so the file is read again and the third
    // face gets no texture.
    folder.Write("oak.bmp", "no image any more");
    Apply("second", FromFile(file));
    const ImportStateScope nextImport;
    Apply("third", FromFile(file));

    EXPECT_THAT(SegmentAt("second").textures, SizeIs(1));
    EXPECT_THAT(SegmentAt("third").textures, IsEmpty());
}

TEST_F(TexturesTest, LaterDocumentShowsItsOwnImageThoughTheNameIsTaken)
{
    const auto import = [&](const char* face, std::uint32_t width) {
        const ImportStateScope state;
        // The second path has the same file name. Its image of width 9 must not replace the first
        // one within the import, and it never appears among the shared images.
        embedded = {{L"x:\\logo.bmp", ImageFile(width)}, {L"y:\\logo.bmp", ImageFile(9)}};
        Apply(face, FromFile("x:\\logo.bmp"));
        Apply(face, FromFile("y:\\logo.bmp"));
        return SegmentAt(face).textures.at("decal_logo");
    };

    // In the second import the name logo belongs to a different picture, so the new one is stored
    // under a name with a suffix. Importing both documents again finds each picture already
    // stored, and the list stays at two.
    EXPECT_THAT(import("first", 1), HasSubstr("source='logo'"));
    const std::string second = import("second", 2);
    EXPECT_THAT(import("firstAgain", 1), HasSubstr("source='logo'"));
    import("secondAgain", 2);

    ASSERT_THAT(SharedImages(), ElementsAre(Pair("logo", 1), Pair(StartsWith("logo-"), 2)));
    EXPECT_THAT(second, HasSubstr("source='" + SharedImages()[1].first + "'"));
}

TEST_F(TexturesTest, FileFromTheDataFolderIsLoadedOnce)
{
    folder.Write("images/textures/oak.bmp", ImageFile(3));
    EXPECT_TRUE(Apply("first", FromFile("x:\\oak.bmp")));
    // The result is false although the second face does get its texture, so it does not tell
    // whether a texture was defined.
    EXPECT_FALSE(Apply("second", FromFile("y:\\oak.bmp")));

    EXPECT_THAT(SharedImages(), ElementsAre(Pair("oak", 3)));
    EXPECT_THAT(SegmentAt("second").textures, SizeIs(1));
}

TEST_F(TexturesTest, WithoutAnImageTheSegmentIsLeftAlone)
{
    folder.Write("images/textures/damaged.bmp", "no image");
    // This file is readable, so the material named steel is refused for its user name alone. The
    // last material has a fitting name but no texture record.
    const EString good = folder.Write("good.bmp", ImageFile(1));

    // The second face with the damaged file finds its name resolved, but no image stored.
    for (const moVisualProperties_c& properties :
         {FromFile("x:\\damaged.bmp"), FromFile("x:\\damaged.bmp"), FromFile("x:\\missing.bmp"), FromFile(""),
          Textured(L"steel", {.filename = good.GetAsWide()}),
          moVisualProperties_c{0, {{.userName = L"thread"}}}})
        EXPECT_FALSE(Apply("face", properties));

    // The face must not keep a lock, a colour or an empty matrix segment, so the image has to be
    // settled before the segment is touched.
    EXPECT_THAT(SegmentAt("face").attributes, IsEmpty());
    EXPECT_THAT(ChildNames("face"), IsEmpty());
    EXPECT_THAT(SharedImages(), IsEmpty());
}

TEST_F(TexturesTest, TextureThatTheSharedSegmentDefinesCountsAsPresent)
{
    // A modulated texture has -mod added to its name, so oak.bmp is looked up as oak-mod and found
    // regardless of case. It counts as present, and the face gets no definition of its own.
    // Without modulation the name is plain oak, which nobody has defined.
    EDbUtils::DefineLocalTexture(EDbEnSegment(kShared), "OAK-mod", "");

    EXPECT_TRUE(Apply("face", Textured(L"texture", {.filename = L"x:\\oak.bmp",
                                                    .renderMode = TextureRenderModes_e::Modulate})));
    EXPECT_THAT(SegmentAt("face").textures, IsEmpty());
    EXPECT_FALSE(Apply("face", FromFile("x:\\oak.bmp")));
}

TEST_F(TexturesTest, OnlyTheModulatedThreadIsTransformedAndOnlyOnce)
{
    // The matrix is scaled by 0.1354 / 0.0677 = 2 in all directions, and the second scale of 9 has
    // no influence.
    uoMaterialTextureProperties texture{.scale = {0.0677, 9}, .angle = 90};
    Apply("plain", Textured(L"thread", texture));
    texture.renderMode = TextureRenderModes_e::Modulate;
    Apply("weld", Textured(L"weldment", texture));
    // The second call must start from a fresh matrix. Adding to the old one would scale and turn
    // twice.
    Apply("modulated", Textured(L"Thread", texture));
    Apply("modulated", Textured(L"Thread", texture));

    // The suffix goes with the modulated thread only: the weldment is modulated too and keeps its
    // plain name.
    EXPECT_THAT(SharedImages(),
                ElementsAre(Pair("thread", 128), Pair("weldment", 128), Pair("thread-mod", 128)));
    EXPECT_THAT(SegmentAt("modulated").textures,
                ElementsAre(Pair("decal_thread", HasSubstr("source='thread-mod'"))));
    EXPECT_THAT(SegmentAt("modulated/tex_matrix_0").textureMatrix.value(),
                MatrixNear({0, 2, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(SegmentAt("plain/tex_matrix_0").textureMatrix);
    EXPECT_FALSE(SegmentAt("weld/tex_matrix_0").textureMatrix);
}

TEST_F(TexturesTest, VanishingScalePutsNothingInfiniteIntoTheMatrix)
{
    // Dividing 0.1354 by 0 or by 1e-300 gives a number that no float can hold. Such a scale counts
    // as 1, so the factor is 0.1354 itself. Without a turn the y axis is flipped.
    for (const auto& [face, scale] : {std::pair("zero", 0.0), {"tiny", 1e-300}}) {
        Apply(face, Textured(L"thread", {.scale = {scale, 1}, .renderMode = TextureRenderModes_e::Modulate}));
        EXPECT_THAT(SegmentAt(std::string(face) + "/tex_matrix_0").textureMatrix.value(),
                    MatrixNear({0.1354, 0, 0, 0, 0, -0.1354, 0, 0, 0, 0, 0.1354, 0, 0, 0, 0, 1}));
    }
}

TEST_F(TexturesTest, FileNameCannotBreakOutOfTheOptionTexts)
{
    // Quote, comma, equals sign and the unpaired bracket would end or extend an option text and
    // become underscores. The paired brackets of the second name stay, and that name has no
    // extension to lose.
    for (const wchar_t* path : {L"x:\\a'),edges=red.bmp", L"x:\\oak (dark)"}) {
        embedded[path] = ImageFile(1);
        Apply("face", FromFile(path));
    }

    EXPECT_THAT(SharedImages(), ElementsAre(Pair("a___edges_red", 1), Pair("oak (dark)", 1)));
    EXPECT_EQ(Texts("face", Attribute::Color).at(0), "face=(diffuse =decal_a___edges_red)");
}

TEST_F(TexturesTest, NamesMadeAlikeForTheKitKeepTheirOwnPictures)
{
    // The names a,b and a_b and a=b all become a_b, so the name alone cannot identify a picture.
    // Equal widths mean equal images here, hence four paths but two pictures.
    const struct {
        const char* face;
        const wchar_t* path;
        std::uint32_t width;
    } faces[] = {{"first", L"x:\\a,b.bmp", 1},
                 {"second", L"x:\\a_b.bmp", 2},
                 {"third", L"x:\\a=b.bmp", 1},
                 {"fourth", L"y:\\a_b.bmp", 2}};
    for (const auto& [face, path, width] : faces)
        embedded[path] = ImageFile(width);

    for (const auto& [face, path, width] : faces) {
        Apply(face, FromFile(path));

        const std::string definition = SegmentAt(face).textures.at("decal_a_b");
        // The 8 skips the text source=' itself, and the name then runs up to the next quote.
        const std::size_t source = definition.find("source='") + 8;
        const std::string image = definition.substr(source, definition.find('\'', source) - source);
        EXPECT_THAT(SharedImages(), testing::Contains(Pair(image, width))) << face;
    }
    // Faces with the same picture share one entry, and the second picture gets a suffix.
    EXPECT_THAT(SharedImages(), ElementsAre(Pair("a_b", 1), Pair(StartsWith("a_b-"), 2)));
}

TEST_F(TexturesTest, TextureTreeIsListedAgainOnlyWhileItIsEmpty)
{
    // Starts as true so that the first search has to reset it.
    bool resolvedBefore = true;
    const auto find = [&](const char* name) {
        return FindTextureFile(name, resolvedBefore, document).GetAsUTF8();
    };
    EXPECT_EQ(find("oak.bmp"), "");
    EXPECT_FALSE(resolvedBefore);

    // The empty listing was not kept, so this file is found. The flag is false the first time a
    // name is resolved and true when it is asked for again.
    folder.Write("images/textures/wood/hard/oak.bmp", "");
    EXPECT_THAT(find("oak.bmp"), EndsWith("oak.bmp"));
    EXPECT_FALSE(resolvedBefore);
    EXPECT_THAT(find("oak.bmp"), HasSubstr("hard"));
    EXPECT_TRUE(resolvedBefore);

    // The listing now has an entry and is kept, so a file added later stays unknown.
    folder.Write("images/textures/ash.bmp", "");
    EXPECT_EQ(find("ash.bmp"), "");

    std::vector<EString> files;
    folder.Write("images/elm.PNG", "");
    // Extensions are given without a dot and match in either case. The bitmap files in the same
    // tree are not collected.
    EXPECT_TRUE(CollectFiles(folder.Path(), std::array<EString, 2>{"jpg", "png"}, files));
    EXPECT_THAT(files, ElementsAre(folder.PathOf("images/elm.PNG")));
}

TEST_F(TexturesTest, MissingFileIsNotTakenForOneOfItsNameInAnotherFolder)
{
    EXPECT_TRUE(Apply("first", FromFile(folder.Write("a/oak.bmp", ImageFile(3)))));
    // An image named oak is already stored, but this path leads to no file, so the stored one must
    // not be used in its place.
    EXPECT_FALSE(Apply("second", FromFile(folder.PathOf("b/oak.bmp"))));

    EXPECT_THAT(SegmentAt("second").attributes, IsEmpty());
    EXPECT_THAT(SegmentAt("second").textures, IsEmpty());
    EXPECT_THAT(SharedImages(), ElementsAre(Pair("oak", 3)));
}
