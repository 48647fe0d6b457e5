// The viewer's wrappers around segments and geometry. Each is a key with operations, and owns nothing.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/foundation/geometry.h"

#include <span>
#include <vector>

class EDbEnSegment;

class EDbEntity {
public:
    explicit EDbEntity(SceneKey key);

    SceneKey GetID() const;
    EDbEnSegment GetParent() const;
    void Move(const EDbEnSegment& owner) const;

private:
    SceneKey m_key;
};

class EDbEnShell : public EDbEntity {
public:
    using EDbEntity::EDbEntity;
};

class EDbEnMesh : public EDbEntity {
public:
    EDbEnMesh(SceneKey key, SceneKey textureImage);

    EDbEntity GetTextureImage() const;

private:
    SceneKey m_textureImage;
};

/// The pixels of an image that is not yet in the scene, top row first, without padding.
class EDbImage {
public:
    EDbImage() = default;
    /// The format is "rgba" when there are four bytes for each pixel, else "rgb".
    EDbImage(int width, int height, std::span<const std::uint8_t> pixels);

    int GetWidth() const;
    int GetHeight() const;
    std::span<const std::uint8_t> GetData() const;
    const EString& GetFormat() const;
    void SetFormat(const EString& format);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    EString m_format = "rgba";
};

/// Names and values pass as they are: no character of them is taken for option syntax.
class EDbUserOptions {
public:
    explicit EDbUserOptions(SceneKey segment);

    void SetOption(const EString& name, const EString& value) const;
    /// Empty when the option is not set.
    EString GetOption(const EString& name) const;

private:
    SceneKey m_segment;
};

class EDbEnSegment : public EDbEntity {
public:
    explicit EDbEnSegment(SceneKey key);
    /// The segment at the path, which is created when it is missing.
    explicit EDbEnSegment(const EString& path);

    EString GetFullPath() const;
    /// Created when it is missing.
    EDbEnSegment GetSubSegment(const EString& name) const;
    EDbUserOptions UserOptions() const;

    void InsertCircle(const EGeoCircle& circle) const;
    /// As two half circles, which have no face.
    void InsertCircleAsArcs(const EGeoCircle& circle) const;

    // A mesh of two rows and two columns whose faces show the image.
    EDbEnMesh InsertImageAsMesh(EGeoPoint topRight, EGeoPoint topLeft, EGeoPoint bottomRight,
                                EGeoPoint bottomLeft, const EDbImage& image, bool textured) const;
    EDbEnMesh InsertImageAsMesh(EGeoPoint center, float width, float height, const EDbImage& image,
                                bool textured) const;
};

/// A segment's modelling matrix.
class EDbAtTransform {
public:
    explicit EDbAtTransform(const EDbEnSegment& segment);

    void Set(const EGeoMatrix& matrix) const;

private:
    SceneKey m_segment;
};

namespace EDbUtils {

void DefineLocalTexture(const EDbEnSegment& segment, const EString& name, const EString& definition);

} // namespace EDbUtils
