#include "model3d/views/named_views_3d.h"

#include "addin/core/option_text.h"
#include "addin/core/segments.h"
#include "model3d/views/view_segment.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"
#include "platform/graphics/kit_routines.h"

#include <bit>
#include <utility>

namespace {

constexpr int kThumbnailHeaderIndex = 1;
constexpr int kThumbnailPixelsIndex = -1;

/// Laid out as the BITMAP of 64-bit Windows, which is what the viewer reads it as.
struct ThumbnailHeader {
    std::int32_t type = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t rowBytes = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t padding = 0;
    std::uint64_t pixelPointer = 0;
};

// A view that belongs to a configuration is named like "Front<config_name=Default>".
void SetNameAndConfiguration(const EString& fullName, const EString& activeConfigName)
{
    const EString marker = "<config_name=";
    const int markerAt = fullName.Find(marker);
    const bool isMarked = markerAt >= 0;

    EString config = isMarked ? fullName.Mid(markerAt + marker.GetLength()) : activeConfigName;
    if (isMarked && config.Right(1) == ">")
        config = config.Left(config.GetLength() - 1);

    SegSetOption("name", isMarked ? fullName.Left(markerAt) : fullName);
    SegSetOption("configname", isMarked && config.IsEmpty() ? "#orphaned##" : config);
    SegSetOption("config", config);
}

// The viewer believes the header, and reads as many pixels from each row as it says.
std::span<const std::uint8_t> CheckedThumbnailRows(const ViewRecord& view)
{
    const std::int64_t size = std::int64_t{view.thumbRowBytes} * view.thumbHeight;
    const std::int64_t pixelBytes = (std::int64_t{view.thumbWidth} * view.thumbBitsPerPixel + 7) / 8;
    if (view.thumbWidth < 0 || view.thumbHeight < 0 || view.thumbRowBytes < 0 ||
        (view.thumbHeight > 0 && pixelBytes > view.thumbRowBytes) || size > std::ssize(view.thumbPixels))
        throw CInvalidArgException("a thumbnail whose size does not fit its bytes");
    return std::span(view.thumbPixels).first(size);
}

void SetThumbnail(const ViewRecord& view)
{
    const std::span<const std::uint8_t> rows = CheckedThumbnailRows(view);
    const ThumbnailHeader header{.width = view.thumbWidth,
                                 .height = view.thumbHeight,
                                 .rowBytes = view.thumbRowBytes,
                                 .planes = view.thumbPlanes,
                                 .bitsPerPixel = view.thumbBitsPerPixel};
    HC_Set_User_Data(kThumbnailHeaderIndex, std::bit_cast<std::array<std::uint8_t, 32>>(header));
    HC_Set_User_Data(kThumbnailPixelsIndex, rows);
}

void Build3DNamedView(ViewRecord& view, int index, const EString& activeConfigName)
{
    const SegmentScope segment(LoadEString("3dvw_%d", index));
    SetNameAndConfiguration(view.name, activeConfigName);
    BuildViewMatrices(view);
    SetThumbnail(view);
    SetOptionText(view.extraOptions);
    BuildSectionPlanes(view, SectionDetail::WithCap);
    SetOptionText(LoadEString("DisplayMode=%d", view.displayMode));
    SetShowBits(std::exchange(view.showBits, std::nullopt));
}

} // namespace

void Build3DNamedViews(CDispListsDoc& doc)
{
    if (!AreViewsWanted(doc.namedViews3D))
        return;
    const SegmentScope collection("3dnamedviews");
    for (int index = 0; index < std::ssize(doc.namedViews3D); ++index)
        Build3DNamedView(doc.namedViews3D[index], index, doc.activeConfigName);
}
