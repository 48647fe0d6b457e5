#include "model3d/appearance/textures.h"

#include "addin/core/graphics.h"
#include "addin/core/paths.h"
#include "addin/core/segments.h"
#include "model3d/appearance/image_names.h"
#include "model3d/appearance/texture_files.h"
#include "platform/foundation/format.h"
#include "platform/graphics/kit_routines.h"
#include "platform/utilities/bitmap.h"
#include "platform/utilities/system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ranges>
#include <set>

namespace {

constexpr char kSharedTextures[] = "/Include Library/shared/texturedefs";
constexpr char kTransformSegment[] = "tex_matrix_0";
constexpr char kModulatedThread[] = "thread-mod";

struct TexturedMaterial {
    const char* userName;
    const char* viewerImage; ///< Below the viewer's folder. Without one, the texture names its own file.
    float scaleFactor;
};

constexpr TexturedMaterial kTexturedMaterials[] = {
    {"thread", "\\shaders\\images\\thread.png", 0.1354F},
    {"weldment", "\\shaders\\images\\weldment.png", 0.026F},
    {"texture", nullptr, 1},
    {"PresMgrTexture", nullptr, 1},
};

struct TexturePlacement {
    double angle; ///< In degrees.
    double scale;
};

/// The paths whose images this import has loaded. Decoding one again for each face group would take seconds.
std::set<EString> g_loadedPaths;
/// For each image name of this import, as the file gives it, the name of its first image in the shared
/// segment. Names that differ only in what the kit cannot take become alike there, and the suffix of a
/// taken name keeps their pictures apart.
std::map<EString, EString> g_sharedNames;
/// Of the images in the shared segment, by name. They outlive their import, and so do these.
std::map<EString, std::uint64_t> g_fingerprints;

bool HasPixels(const EDbImage& image) { return image.GetWidth() > 0 && image.GetHeight() > 0; }

EDbImage ImageOf(const EBitmap& bitmap)
{
    EDbImage image;
    bitmap.CopyIntoHoopsImage(image);
    return image;
}

EDbImage LoadImageFile(const EString& path)
{
    EBitmap bitmap;
    return bitmap.LoadFromFile(path) ? ImageOf(bitmap) : EDbImage();
}

// Of several whose paths differ in case alone, the last one counts.
EDbImage LoadEmbeddedImage(EString path, const EmbeddedImages& images)
{
    path.MakeLower();
    for (const auto& [key, file] : images | std::views::reverse) {
        if (EString(key).MakeLower() == path)
            return ImageOf(EBitmap(file));
    }
    return {};
}

// Nothing when there is no such image. An image without pixels stands for one that is shared already.
std::optional<EDbImage> LoadTextureImage(const EString& path, const EString& imageName,
                                         const EmbeddedImages* embeddedImages, EDocument& document)
{
    const bool isShared = g_sharedNames.contains(imageName);
    if (isShared && g_loadedPaths.contains(path))
        return EDbImage();

    EDbImage image = LoadImageFile(path);
    if (!HasPixels(image) && embeddedImages)
        image = LoadEmbeddedImage(path, *embeddedImages);
    if (HasPixels(image))
        return image;

    bool resolvedBefore = false;
    const EString file = FindTextureFile(FileNameOf(path), resolvedBefore, document);
    if (file.IsEmpty())
        return std::nullopt;
    // A file that was found before may have been unreadable, or have been stored under its other name.
    if (isShared && resolvedBefore)
        return EDbImage();
    image = ImageOf(EBitmap(file));
    return HasPixels(image) ? std::optional(std::move(image)) : std::nullopt;
}

bool IsImageStored(const EString& name)
{
    return std::ranges::any_of(FindContents(".", "images"), [&](SceneKey image) {
        return EString(HC_Show_Image_Name(image)).Trim(L"`") == name;
    });
}

std::uint64_t Fingerprint(const EDbImage& image)
{
    const std::span<const std::uint8_t> pixels = image.GetData();
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size()}) +
           image.GetWidth();
}

// Gives the name that the image is stored under. Every document of the viewer shares the segment, so a name
// that another document has taken for another picture gets a suffix.
EString StoreImage(EString name, const EDbImage& image)
{
    const SegmentScope shared(kSharedTextures);
    const std::uint64_t fingerprint = Fingerprint(image);
    if (IsImageStored(name) && g_fingerprints[name] != fingerprint)
        name += "-" + std::to_string(fingerprint);

    if (!IsImageStored(name)) {
        Graphics().SetVisibility("images=off");
        Graphics().InsertImage({}, LoadEString("rgba,name='%s'", name).GetAsUTF8(), image.GetWidth(),
                               image.GetHeight(), image.GetData());
        g_fingerprints[name] = fingerprint;
    }
    return name;
}

// Gives the full path of the segment that holds the transform.
EString BuildTextureTransform(bool isPlaced, TexturePlacement placement)
{
    // Texture transforms add up, and a segment that is reached again may be given its material again.
    const bool isNew = !SegIsPresent(kTransformSegment);
    const SegmentScope transform(kTransformSegment);
    if (isPlaced && isNew) {
        Graphics().ScaleTexture(placement.scale, -placement.scale, placement.scale);
        Graphics().RotateTexture(0, 0, placement.angle);
    }
    return SegGetPath(transform.Key());
}

bool DefineFaceTexture(const EString& path, const EString& name, TexturePlacement placement,
                       const EmbeddedImages* embeddedImages, EDocument& document)
{
    const bool isModulatedThread = name.CompareNoCase(kModulatedThread) == 0;
    const EString imageName = isModulatedThread ? name : FileTitleOf(path);
    const EString baseName = SafeImageName(FileTitleOf(path));

    const std::optional<EDbImage> image = LoadTextureImage(path, imageName, embeddedImages, document);
    if (!image)
        return false;
    if (!g_sharedNames.contains(imageName))
        g_sharedNames.emplace(imageName, StoreImage(SafeImageName(imageName), *image));
    g_loadedPaths.insert(path);

    const EString textureName = "decal_" + baseName;
    const EString definition =
        LoadEString("no decal, parameterization source=uv,no down sample,source='%s', transform='%s'",
                    g_sharedNames.at(imageName), BuildTextureTransform(isModulatedThread, placement));
    EDbUtils::DefineLocalTexture(EDbEnSegment("."), textureName, definition);
    Graphics().SetRenderingOptions("attribute lock=(color=(face=diffuse))");
    Graphics().SetColor(LoadEString("face=(diffuse =%s)", textureName).GetAsUTF8());
    return HasPixels(*image);
}

bool IsSharedTextureDefined(const EString& name)
{
    if (name.IsEmpty())
        return false;
    const SegmentScope shared(kSharedTextures);
    bool found = false;
    Graphics().BeginTextureSearch();
    for (std::string defined; !found && Graphics().FindTexture(defined);)
        found = name.CompareNoCase(defined) == 0;
    Graphics().EndTextureSearch();
    return found;
}

bool ApplyTextureFile(const EString& path, bool modulate, TexturePlacement placement,
                      const EmbeddedImages* embeddedImages, EDocument& document)
{
    if (path.IsEmpty())
        return false;
    EString name = FolderOf(path).IsEmpty() ? EString() : FileTitleOf(path);
    if (modulate)
        name += "-mod";
    return IsSharedTextureDefined(name) || DefineFaceTexture(path, name, placement, embeddedImages, document);
}

// A size of 0, or one so small that the quotient is more than a matrix can hold, counts as 1.
double TextureScale(double factor, double size)
{
    const double scale = size != 0 ? factor / size : factor;
    return std::abs(scale) <= std::numeric_limits<float>::max() ? scale : factor;
}

} // namespace

bool ApplyMaterialTexture(const moVisualProperties_c* properties, const EmbeddedImages* embeddedImages,
                          EDocument& document)
{
    if (!properties || !properties->material || !properties->material->texture)
        return false;
    const uoMaterialTextureProperties& texture = *properties->material->texture;

    const EString userName = properties->material->getUserName();
    const auto* const kind = std::ranges::find_if(kTexturedMaterials, [&](const TexturedMaterial& entry) {
        return userName.CompareNoCase(entry.userName) == 0;
    });
    if (kind == std::end(kTexturedMaterials))
        return false;

    const EString path =
        kind->viewerImage ? LocalUtils::GetViewerDir() + kind->viewerImage : texture.getTextureFilename();
    const bool modulate = texture.getTextureRenderMode() == TextureRenderModes_e::Modulate;
    const TexturePlacement placement{texture.getTextureAngle(),
                                     TextureScale(kind->scaleFactor, texture.getTextureScale(0))};
    return ApplyTextureFile(path, modulate, placement, embeddedImages, document);
}

void ForgetLoadedTextures()
{
    g_loadedPaths.clear();
    g_sharedNames.clear();
}
