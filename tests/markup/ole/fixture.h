// The fixture of the tests of embedded OLE items, and pictures for them.
#pragma once

#include "markup/ole/item_container.h"
#include "tests/support/folders.h"
#include "tests/support/scene_test.h"

#include <deque>

/// On a canvas of 100 by 100, from its top left corner. The colour is 0x00BBGGRR.
struct Patch {
    std::uint32_t left;
    std::uint32_t top;
    std::uint32_t right;
    std::uint32_t bottom;
    std::uint32_t color;
};

/// An enhanced metafile that paints the patches and leaves the rest of its canvas alone.
CByteArray MetaFileOf(std::initializer_list<Patch> patches);

/// Numbers of 32 bits, the low byte first.
CByteArray Words(const std::vector<std::uint32_t>& words);

/// The document has the extension, and is active and loaded. Its window shows x and y from 0 to 1024, a pixel
/// for each unit.
class OleTest : public SceneTest {
protected:
    OleTest();

    /// An item that fills its box with one colour. Its number is 100 more than its position.
    CRectItem& AddItem(mgPoint_c low = {0, 0, 0}, mgPoint_c high = {40, 20, 0});
    /// From the document.
    void Raise(EventId id, const void* payload = nullptr);
    standin::Camera& Camera();

    /// The image that the segment's faces show.
    standin::ImageDetails ImageOf(std::string_view path);
    std::vector<standin::Geometry> AllImages();

    OleItemContainer& container;

private:
    std::deque<CRectItem> m_items;
};

/// Makes a new folder the temporary one of the process.
class PrivateTempFolder {
public:
    PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;
    ~PrivateTempFolder();

    bool IsEmpty() const;

private:
    std::filesystem::path m_before = std::filesystem::temp_directory_path();
    TemporaryFolder m_folder;
};
