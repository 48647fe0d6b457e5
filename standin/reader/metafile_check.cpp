#include "standin/reader/metafile_check.h"

#include <algorithm>
#include <cstring>

namespace standin {
namespace {

enum class Shape {
    Header,
    End,
    Fixed,
    Points32,     // a count at 24, and that many points of two 32-bit numbers from 28
    Points16,     // the same with 16-bit numbers
    PolyPoints32, // a count of figures at 24 and of points at 28, the figures' counts from 32, then the
                  // points
    PolyPoints16,
};

/// What a record does with the metafile's table of objects, through the number at its offset 8. Only a
/// selection may name a stock object; GDI deletes by the number without looking at it.
enum class Object { None, Creates, Selects, Deletes };

struct Rule {
    std::uint32_t type;
    std::uint32_t leastSize;
    Shape shape = Shape::Fixed;
    Object object = Object::None;
};

constexpr Rule kRules[] = {
    {1, 88, Shape::Header},
    {2, 28, Shape::Points32},     // polybezier
    {3, 28, Shape::Points32},     // polygon
    {4, 28, Shape::Points32},     // polyline
    {5, 28, Shape::Points32},     // polybezierto
    {6, 28, Shape::Points32},     // polylineto
    {7, 32, Shape::PolyPoints32}, // polypolyline
    {8, 32, Shape::PolyPoints32}, // polypolygon
    {9, 16},
    {10, 16},
    {11, 16},
    {12, 16},
    {13, 16}, // window and viewport extents and origins, brush origin
    {14, 20, Shape::End},
    {17, 12},
    {18, 12},
    {19, 12},
    {20, 12},
    {21, 12}, // map mode, background mode, fill mode, mix, stretch mode
    {24, 12},
    {25, 12}, // text and background colour
    {27, 16}, // move to
    {29, 24},
    {30, 24}, // exclude and intersect clip rectangle
    {33, 8},
    {34, 12}, // save and restore the state
    {35, 32},
    {36, 36},                                // set and modify the world transform
    {37, 12, Shape::Fixed, Object::Selects}, // select an object
    {38, 28, Shape::Fixed, Object::Creates}, // create a pen
    {39, 24, Shape::Fixed, Object::Creates}, // create a brush
    {40, 12, Shape::Fixed, Object::Deletes}, // delete an object
    {42, 24},
    {43, 24},
    {44, 32}, // ellipse, rectangle, rounded rectangle
    {45, 40},
    {46, 40},
    {47, 40}, // arc, chord, pie
    {54, 16},
    {55, 40}, // line to, arc to
    {59, 8},
    {60, 8},
    {61, 8}, // begin and end a path, close a figure
    {62, 24},
    {63, 24},
    {64, 24}, // fill, stroke and fill, stroke a path
    {85, 28, Shape::Points16},
    {86, 28, Shape::Points16},
    {87, 28, Shape::Points16},
    {88, 28, Shape::Points16},
    {89, 28, Shape::Points16},
    {90, 32, Shape::PolyPoints16},
    {91, 32, Shape::PolyPoints16},
};

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kStockObject = 0x80000000;

std::uint32_t Word(std::span<const std::uint8_t> record, std::size_t at)
{
    std::uint32_t word = 0;
    std::memcpy(&word, record.data() + at, sizeof word);
    return word;
}

/// Counts are widened, so that no product of a claim wraps round.
bool Holds(std::span<const std::uint8_t> record, std::uint64_t from, std::uint64_t count, std::uint64_t size)
{
    return from + count * size <= record.size();
}

bool FiguresFit(std::span<const std::uint8_t> record, std::uint64_t pointSize)
{
    const std::uint32_t figures = Word(record, 24);
    const std::uint32_t points = Word(record, 28);
    if (!Holds(record, 32, figures, 4) || !Holds(record, 32 + 4ULL * figures, points, pointSize))
        return false;
    std::uint64_t used = 0;
    for (std::uint32_t figure = 0; figure < figures; ++figure)
        used += Word(record, 32 + 4ULL * figure);
    return used <= points;
}

/// Where the header keeps its fields: rectangles are left, top, right, bottom; sizes are x, y.
enum HeaderField : std::size_t {
    kDrawnBounds = 8,
    kFrame = 24, // in hundredths of a millimetre
    kSignatureAt = 40,
    kByteCount = 48,
    kDescriptionLength = 60,
    kDescriptionAt = 64,
    kDevicePixels = 72,
    kDeviceMillimetres = 80,
};
constexpr std::size_t kRectangleEnd = 8;

double Signed(std::span<const std::uint8_t> record, std::size_t at)
{
    return static_cast<std::int32_t>(Word(record, at));
}

/// Playing stretches the frame over the target. Where what is drawn lies far outside the frame, it is
/// stretched with it, and GDI takes minutes to fill shapes of millions of pixels.
bool FrameHoldsTheDrawing(std::span<const std::uint8_t> record, int axis)
{
    constexpr double kMostStretch = 16;
    constexpr double kFrameUnitsPerMillimetre = 100;
    const std::size_t along = 4 * static_cast<std::size_t>(axis);
    const double drawn =
        Signed(record, kDrawnBounds + kRectangleEnd + along) - Signed(record, kDrawnBounds + along) + 1;
    const double frame = Signed(record, kFrame + kRectangleEnd + along) - Signed(record, kFrame + along);
    const double pixels = Signed(record, kDevicePixels + along);
    const double millimetres = Signed(record, kDeviceMillimetres + along);
    return frame > 0 && pixels > 0 && millimetres > 0 &&
           drawn * millimetres * kFrameUnitsPerMillimetre <= kMostStretch * frame * pixels;
}

bool HeaderFits(std::span<const std::uint8_t> record, std::size_t fileSize)
{
    const std::uint32_t descriptionLength = Word(record, kDescriptionLength);
    return Word(record, kSignatureAt) == kSignature && Word(record, kByteCount) == fileSize &&
           (descriptionLength == 0 || Holds(record, Word(record, kDescriptionAt), descriptionLength, 2)) &&
           FrameHoldsTheDrawing(record, 0) && FrameHoldsTheDrawing(record, 1);
}

bool EndFits(std::span<const std::uint8_t> record)
{
    const std::uint32_t entries = Word(record, 8);
    return entries == 0 || Holds(record, Word(record, 12), entries, 4);
}

bool ObjectFits(std::span<const std::uint8_t> record, Object object, std::uint32_t objects)
{
    // A record that names no object may be too short to hold a number.
    if (object == Object::None)
        return true;
    const std::uint32_t number = Word(record, 8);
    // The table's first entry stands for the metafile itself.
    const bool inTable = number >= 1 && number < objects;
    return object == Object::Selects ? (number & kStockObject) != 0 || inTable : inTable;
}

bool RecordFits(const Rule& rule, std::span<const std::uint8_t> record, std::size_t fileSize,
                std::uint32_t objects)
{
    if (record.size() < rule.leastSize || !ObjectFits(record, rule.object, objects))
        return false;
    switch (rule.shape) {
    case Shape::Header:
        return HeaderFits(record, fileSize);
    case Shape::End:
        return EndFits(record);
    case Shape::Fixed:
        return true;
    case Shape::Points32:
        return Holds(record, 28, Word(record, 24), 8);
    case Shape::Points16:
        return Holds(record, 28, Word(record, 24), 4);
    case Shape::PolyPoints32:
        return FiguresFit(record, 8);
    case Shape::PolyPoints16:
        return FiguresFit(record, 4);
    }
    return false;
}

const Rule* RuleFor(std::uint32_t type)
{
    const auto* rule = std::ranges::find(kRules, type, &Rule::type);
    return rule == std::end(kRules) ? nullptr : rule;
}

} // namespace

bool IsPlayableMetaFile(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kRecordStart = 8;
    constexpr std::size_t kObjectCountAt = 56;
    const std::size_t fileSize = bytes.size();
    if (fileSize < kRules[0].leastSize || Word(bytes, 0) != 1) // the first rule is the header's
        return false;
    const std::uint32_t objects = Word(bytes, kObjectCountAt) & 0xFFFF;

    for (bool first = true; bytes.size() >= kRecordStart; first = false) {
        const std::uint32_t type = Word(bytes, 0);
        const std::uint32_t size = Word(bytes, 4);
        const Rule* rule = RuleFor(type);
        // GDI walks from record to record by their own sizes, so one of size 0 would hold it for ever.
        if (!rule || size < kRecordStart || size % 4 != 0 || size > bytes.size() || (type == 1) != first ||
            !RecordFits(*rule, bytes.first(size), fileSize, objects))
            return false;
        if (rule->shape == Shape::End)
            return size == bytes.size();
        bytes = bytes.subspan(size);
    }
    return false;
}

} // namespace standin
