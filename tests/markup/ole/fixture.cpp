/*
 * Builds the scene that the OLE tests share: a document with the extension attached, a fixed
 * camera, items with small generated metafiles, and a private temporary folder. The constructor
 * attaches the extension before it raises any event, because the subscriptions must exist for the
 * events to arrive. AddItem then fills the container, and ImageOf finds what was drawn for a
 * segment.
 */
#include "tests/markup/ole/fixture.h"

#include "addin/core/segments.h"
#include "markup/ole/extensions.h"
#include "platform/utilities/scene_utilities.h"
#include "standin/foundation/disk.h"

namespace {

OleItemContainer& AddExtension(EDocument& document)
{
    OleAppExtension().DocumentCreated(document);
    return *GetOleItemContainer(document);
}

void SetTempFolder(const std::filesystem::path& folder)
{
    // The C runtime may go on using the very text that it is given.
    static std::deque<std::string> settings;
    // A deque never moves its elements when it grows at the end, so texts handed over earlier keep
    // their addresses.
    for (const std::string name : {"TMP=", "TMPDIR="})
        putenv(settings.emplace_back(name + folder.string()).data());
}

} // namespace

CByteArray Words(const std::vector<std::uint32_t>& words)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.data());
    return {bytes, bytes + words.size() * sizeof(std::uint32_t)};
}

// Builds an enhanced metafile with one filled rectangle for each patch. A single patch gives 8
// records and 240 bytes, of which the header takes 88.
CByteArray MetaFileOf(std::initializer_list<Patch> patches)
{
    enum Record : std::uint32_t { Header = 1, Polygon = 3, End = 14, Select = 37, Brush = 39, Delete = 40 };
    constexpr std::uint32_t kSignature = 0x464D4520;
    constexpr std::uint32_t kNullBrush = 0x80000005;
    constexpr std::uint32_t kNullPen = 0x80000008;
    constexpr std::size_t kByteCountAt = 12;
    constexpr std::size_t kRecordCountAt = 13;

    std::vector<std::uint32_t> words;
    const auto add = [&](Record type, std::initializer_list<std::uint32_t> fields) {
        words.insert(words.end(), {type, static_cast<std::uint32_t>(8 + 4 * fields.size())});
        words.insert(words.end(), fields);
        // These two header words are brought up to date after each record, so the header has to be
        // added first.
        words[kByteCountAt] = static_cast<std::uint32_t>(4 * words.size());
        ++words[kRecordCountAt];
    };
    // Recorded on a device with a pixel for each millimetre.
    add(Header,
        {0, 0, 99, 99, 0, 0, 10000, 10000, kSignature, 0x10000, 0, 0, 2, 0, 0, 0, 100, 100, 100, 100});
    add(Select, {kNullPen});
    for (const auto& [left, top, right, bottom, color] : patches) {
        // Each patch reuses handle 1, so the brush is deselected and deleted before the next one
        // is created.
        add(Brush, {1, 0, color, 0});
        add(Select, {1});
        add(Polygon, {left, top, right, bottom, 4, left, top, right, top, right, bottom, left, bottom});
        add(Select, {kNullBrush});
        add(Delete, {1});
    }
    // The last field repeats the record's own size: 8 + 4 * 3 = 20.
    add(End, {0, 16, 20});
    return Words(words);
}

OleTest::OleTest() : container(AddExtension(document))
{
    Camera() = {{512, 512, 0}, 1024, 1024, 1024, 1024};
    viewer.thread.dispatcher.Raise(ViewerEvents::kViewActivated, document.GetHoopsView());
    Raise(ViewerEvents::kDocumentLoaded);
}

CRectItem& OleTest::AddItem(mgPoint_c low, mgPoint_c high)
{
    CRectItem& item = m_items.emplace_back();
    // Null entries count as well: an item added after one item and one null gets 102.
    item.itemNumber = 100 + static_cast<int>(container.GetOleItems().size());
    item.box.set2Points(low, high);
    item.picture = MetaFileOf({{0, 0, 100, 100, 0x302010}});
    // The container receives only a pointer; the object stays in m_items.
    container.GetOleItems().push_back(&item);
    return item;
}

void OleTest::Raise(EventId id, const void* payload)
{
    viewer.thread.dispatcher.Raise(id, document.model.document, payload);
}

standin::Camera& OleTest::Camera() { return *viewer.tree.GetSegment(document.scene.key).camera; }

standin::ImageDetails OleTest::ImageOf(std::string_view path)
{
    // The segment must be open while the loop runs, because the face color string that names the
    // image is read from it.
    const SegmentScope segment(SegmentAt(path).key);
    for (const standin::Geometry& geometry : AllImages()) {
        const auto& image = std::get<standin::ImageDetails>(geometry.details);
        if (image.name == HoopsUtils::GetFaceColorString())
            return image;
    }
    throw std::runtime_error("no image is shown in " + std::string(path));
}

std::vector<standin::Geometry> OleTest::AllImages() { return GeometryIn("../include library"); }

PrivateTempFolder::PrivateTempFolder() { SetTempFolder(standin::DiskPath(m_folder.Path())); }
// Restores the earlier setting before m_folder is destroyed.
PrivateTempFolder::~PrivateTempFolder() { SetTempFolder(m_before); }
bool PrivateTempFolder::IsEmpty() const
{
    return std::filesystem::is_empty(standin::DiskPath(m_folder.Path()));
}
