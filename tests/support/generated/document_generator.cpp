/*
 * Turns a seed into the JSON description of a random part, assembly or drawing, together with the
 * storage form to write it in. A Generator draws everything from one random engine: Document
 * builds the model or drawing first, and the helpers called on the way collect records, images,
 * pictures and embedded objects in members, which are then copied into the description. Small
 * encoders above the class make the base64 text, PNGs and metafiles that it embeds. A draw that is
 * added, removed or moved shifts the ones after it, so a seed noted earlier then gives another
 * document.
 */
#include "tests/support/generated/document_generator.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

using Json = nlohmann::json;

namespace {

// The values go into the description as an item's "type", so renumbering one changes what is
// written. The enum is unscoped so that they convert to the int that Item takes.
enum ItemType {
    Marker = 1,
    CircleArc = 2,
    Ellipse = 3,
    Line = 4,
    Polyline = 5,
    Polygon = 6,
    TextBlock = 7,
    SketchText = 8,
    Pen = 9,
    Font = 10,
    Hyperlink = 11,
    LineStyle = 12,
    Parabola = 13,
    FontAlt = 14,
    TextBlockAlt = 15,
    FillBegin = 16,
    FillEnd = 17,
    TextEntity = 18,
    Symbol = 19,
    IgnorePrintOn = 21,
    IgnorePrintOff = 22,
    Table = 23,
    CustomProperty = 24,
    DynamicRunBegin = 25,
    RunEnd = 26,
    Flip = 27,
    ViewNormal = 28,
    AnnotationBegin = 29,
    AnnotationEnd = 30,
    WeldBead = 31,
    SummaryProperty = 32,
    CenterOfMass = 33,
    NotesOn = 106,
    NotesOff = 107,
    TextDepth = 108,
    RevisionProperty = 116,
};

// Document casts Below(3) to this type, so a further kind needs a larger count there.
enum class Kind { Part, Assembly, Drawing };

/// What opens with one item and closes with another. Their ends may come in any order.
enum class Bracket { Fill, Annotation, Flip, Table, DynamicRun, IgnorePrint, Notes };

/// Where a list of items is drawn, which decides what it may hold.
enum class ListPlace { Layout, Sheet, View, Sublist };

// LineStyleManager defines a random subset of these names, while pens and edges pick from the
// whole list, so an item may name a style that its document does not define.
constexpr const char* kLineStyleNames[] = {"CONTINUOUS", "HIDDEN", "DASHED",      "PHANTOM",    "CENTER",
                                           "CHAIN",      "STITCH", "CHAIN_THICK", "Custom dots"};
constexpr const char* kFaceNames[] = {"Arial", "Arial Narrow", "Times New Roman", "Courier New", ""};
// Multi-byte UTF-8, commas, quotes, an equals sign, angle brackets and a percent sign are mixed
// in, as these are what text handling may trip over.
constexpr const char* kWords[] = {"Bore", "R2", "⌀8",  "Größe", "Ø12 H7",     "a, b = c",    "x`y'z",
                                  "(1)",  "😀",  "Шаг", "端面",  "<MOD-DIAM>", "<GTOL-FLAT>", "%s"};
constexpr std::pair<const char*, const char*> kSymbols[] = {
    {"GTOL", "FLAT"}, {"GTOL", "ROUND"}, {"GTOL", "POSITION"}, {"GTOL", "PARALLEL"},
    {"MOD", "MMC"},   {"MOD", "LMC"},    {"MOD", "DIAM"},      {"GTOL", "NOSUCH"}};
constexpr std::array<double, 3> kZAxis = {0, 0, 1};
constexpr int kTextureSide = 4;

/// Bytes for a description, and the few little-endian numbers that binary streams need.
std::string Encoded(const std::vector<std::uint8_t>& bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Three bytes make one 24-bit group, cut into four digits of six bits. A last group of count
    // bytes fills count + 1 digits, and "=" pads the rest: the single byte 0x4D gives the group
    // 0x4D0000, the digits 19 and 16, and so "TQ==". No bytes give an empty text.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < count ? bytes[i + j] : 0);
        for (std::size_t j = 0; j < 4; ++j)
            text += j <= count ? kDigits[group >> (18 - 6 * j) & 0x3F] : '=';
    }
    return text;
}

// Writes the lowest size bytes, least significant first: 0x0102 with size 2 gives 02 01. Size must
// not exceed 4, as a shift by 32 bits or more is undefined.
void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size = 4)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// PNG stores its numbers with the most significant byte first, unlike the streams and metafiles
// here: 258 gives 00 00 01 02.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length counts the data alone, while the checksum covers the kind and the data, which is why
// the two are joined before crc32 runs. Four characters are read from kind, so a shorter one must
// not be passed.
void PutChunk(std::vector<std::uint8_t>& png, const char* kind, const std::vector<std::uint8_t>& data)
{
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> checked(kind, kind + 4);
    checked.insert(checked.end(), data.begin(), data.end());
    png.insert(png.end(), checked.begin(), checked.end());
    PutBigEndian(png,
                 static_cast<std::uint32_t>(crc32(0, checked.data(), static_cast<uInt>(checked.size()))));
}

/// A PNG of one colour, in RGB.
std::vector<std::uint8_t> Png(int side, std::uint32_t color)
{
    std::vector<std::uint8_t> rows;
    // Each row starts with a filter byte, 0 for unfiltered pixels. The colour goes out lowest byte
    // first, so its low byte is red. A side of 4 gives 4 * (1 + 12) = 52 bytes.
    for (int y = 0; y < side; ++y) {
        rows.push_back(0);
        for (int x = 0; x < side; ++x)
            PutWord(rows, color, 3);
    }
    // compressBound gives the largest size that compress can need for this input, so the buffer
    // cannot be too small; afterwards it is cut to the size really used, as PutChunk takes the
    // chunk's length from it.
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    // Width and height with the five bytes after them make the 13 bytes that a PNG header must
    // have.
    PutBigEndian(header, side);
    PutBigEndian(header, side);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

void PutRecord(std::vector<std::uint8_t>& bytes, std::uint32_t type,
               std::initializer_list<std::uint32_t> fields)
{
    PutWord(bytes, type);
    // The size counts the type and the size field too, 8 bytes in all, and 4 for each field: a
    // record with one field says 12.
    PutWord(bytes, static_cast<std::uint32_t>(8 + 4 * fields.size()));
    for (const std::uint32_t field : fields)
        PutWord(bytes, field);
}

/// An enhanced metafile that paints one rectangle with a solid brush, which is all that an embedded object's
/// picture needs to be drawn.
std::vector<std::uint8_t> Metafile(std::uint32_t width, std::uint32_t height, std::uint32_t color)
{
    constexpr std::uint32_t kHeader = 1, kRectangle = 43, kEnd = 14, kSelect = 37, kCreateBrush = 39;
    constexpr std::uint32_t kDelete = 40, kNullPen = 0x80000008, kSignature = 0x464D4520;
    std::vector<std::uint8_t> body;
    PutRecord(body, kSelect, {kNullPen});
    // The brush is made under handle 1, selected by that number and deleted after use. The order
    // matters, since a handle must exist before it is selected.
    PutRecord(body, kCreateBrush, {1, 0, color, 0});
    PutRecord(body, kSelect, {1});
    // The middle half in both directions: for a width of 40 the rectangle runs from 10 to 30.
    PutRecord(body, kRectangle, {width / 4, height / 4, 3 * width / 4, 3 * height / 4});
    PutRecord(body, kDelete, {1});
    // The last field repeats this record's own size, 8 + 3 * 4 = 20.
    PutRecord(body, kEnd, {0, 16, 20});
    // These must follow the code: 20 header fields give 8 + 80 = 88 bytes, the header and the six
    // records of the body make 7, and the handles are the brush and the reserved handle 0. A
    // record added above has to be counted here.
    constexpr std::uint32_t kHeaderSize = 88, kRecords = 7, kHandles = 2;
    std::vector<std::uint8_t> file;
    // The body is built first because the header holds the size of the whole file, 88 + 104 = 192
    // bytes. The frame is in hundredths of a millimetre, and the last four fields set one pixel to
    // a millimetre, so a width of 40 gives a frame of 4000.
    PutRecord(file, kHeader,
              {0,
               0,
               width - 1,
               height - 1,
               0,
               0,
               100 * width,
               100 * height,
               kSignature,
               0x10000,
               kHeaderSize + static_cast<std::uint32_t>(body.size()),
               kRecords,
               kHandles,
               0,
               0,
               0,
               width,
               height,
               width,
               height});
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Each draw from the random numbers stands where the language fixes its order (a declaration, a braced list,
// an operand of a conditional), so that a seed gives the same document in every build.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_random(seed) {}

    GeneratedDocument Document()
    {
        // One number is drawn whether the list has one form or two, so the choice of a form does
        // not shift the draws after it.
        const std::vector<standin::StorageForm> forms = WritableForms();
        const standin::StorageForm form = forms[Below(forms.size())];
        const Kind kind = static_cast<Kind>(Below(3));
        Json lists = {{"versionHistory", {{"currentVersion", 13000}}},
                      {"lengthUnit", Below(3)},
                      {"angleUnit", Below(2)},
                      {"records", Json::object()}};
        if (!OneIn(8))
            lists["lineStyleMgr"] = LineStyleManager();
        // The content comes before the collected members are copied. Configurations and saved
        // views follow the model for the same reason: the first may add records and component
        // paths, and the second picks from those paths.
        if (kind == Kind::Drawing) {
            lists["drawingData"] = Drawing();
        } else {
            lists[kind == Kind::Part ? "partData" : "assemblyData"] = Model3d(kind);
            if (OneIn(3))
                AddConfigurations(lists, kind);
            if (OneIn(3))
                AddSavedViews(lists);
        }
        if (!m_pictures.empty())
            lists["sketchBitmaps"] = m_pictures;
        if (!m_images.empty())
            lists["embeddedImages"] = m_images;
        // Takes the place of the empty object set above. It must come after the models and
        // configurations, since PartRecord adds a record with each call and a component refers to
        // one by its id.
        lists["records"] = m_records;

        Json streams = Json::object();
        if (kind == Kind::Drawing && OneIn(2)) {
            // The two names are also the ones that DocumentManager gives values for, so the
            // properties drawn in the items have something to be looked up in.
            lists["dynamicItemData"] = Json::array({{{"name", "Material"}}, {{"name", "Revision"}}});
            streams["Contents/DocumentManager"] = {{"text", DocumentManager().dump()}};
        }
        AddStreams(streams);
        // Filled by Drawing alone, so parts and assemblies do not get this stream.
        if (!m_oleItems.empty())
            streams["Contents/OleItems"] = {{"text", Json({{"items", m_oleItems}}).dump()}};
        GeneratedDocument document{Json::object(), form};
        document.description["displayLists"] = std::move(lists);
        document.description["streams"] = std::move(streams);
        return document;
    }

private:
    // A count of 0 gives 0 and draws nothing, and a count of 1 gives 0 but still uses up a number.
    // A caller that indexes with the result must make sure itself that the list is not empty.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : m_random() % count; }
    // Both ends are included: Between(1, 3) is 1 + Below(3). High must not lie below low.
    int Between(int low, int high)
    {
        return low + static_cast<int>(Below(static_cast<std::size_t>(high - low) + 1));
    }
    // True once in count times on average. Callers put fixed conditions before it in an "and", so
    // that nothing is drawn where the answer is already known.
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    /// Rounded, so that a shrunk description stays readable.
    double Number(double low, double high)
    {
        // Four decimals remain, so 0.00123456 becomes 0.0012, and a range such as 0.0005 to 0.003
        // holds just 26 different values. Bounds that have at most four decimals themselves are
        // not overstepped by the rounding.
        const double value = low + (high - low) * std::uniform_real_distribution<double>(0, 1)(m_random);
        return std::round(value * 1e4) / 1e4;
    }
    template <class T, std::size_t N>
    const T& Pick(const T (&list)[N])
    {
        return list[Below(N)];
    }

    Json Point(double reach = 0.2)
    {
        // Three points in four lie exactly in the plane z = 0; the others rise up to 0.01 above
        // it.
        return {Number(0, reach), Number(0, reach), OneIn(4) ? Number(0, 0.01) : 0};
    }
    // Any value of 24 bits, from 0 to 0xFFFFFF.
    Json Color() { return static_cast<std::int64_t>(Below(0x1000000)); }

    std::string Text(int mostWords = 4)
    {
        std::string text;
        const int words = Between(1, mostWords);
        // The first word has no separator and draws none. Between later words, one separator in
        // four is a line break, so texts of several lines come up as well.
        for (int i = 0; i < words; ++i) {
            text += i == 0 ? "" : OneIn(4) ? "\r\n" : " ";
            text += Pick(kWords);
        }
        return text;
    }

    Json Xform()
    {
        // A turn about the z axis. Cosine and sine are rounded like other numbers, so the rows are
        // unit vectors only to about four decimals, and a comparison with an exact rotation needs
        // that much tolerance.
        const double angle = Number(0, 2 * std::numbers::pi);
        const double c = std::round(std::cos(angle) * 1e4) / 1e4, s = std::round(std::sin(angle) * 1e4) / 1e4;
        Json xform = {{"rotation", {{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}, {"translation", Point()}};
        if (OneIn(3))
            xform["scale"] = Number(0.5, 2);
        return xform;
    }

    Json Width()
    {
        Json width = {{"standardWidth", Between(0, 5)}};
        if (OneIn(3))
            width["customPixels"] = Between(1, 6);
        return width;
    }

    Json Item(int type, Json payload = Json())
    {
        // Without a payload the key is left out altogether rather than written as null.
        return payload.is_null() ? Json{{"type", type}}
                                 : Json{{"type", type}, {"payload", std::move(payload)}};
    }

    // One style in six is skipped, and Document leaves out the whole manager one time in eight, so
    // readers must also cope with names that are not defined.
    Json LineStyleManager()
    {
        Json styles = Json::array();
        for (const char* name : kLineStyleNames) {
            if (OneIn(6))
                continue;
            Json dashes = Json::array();
            // Counting down makes the signs alternate and end on a positive length: a count of 4
            // gives -, +, -, + and a count of 3 gives +, -, +.
            for (int i = Between(1, 4); i > 0; --i)
                dashes.push_back(i % 2 == 1 ? Number(0.1, 3) : -Number(0.1, 0.5));
            Json style = {{"name", name}, {"segments", dashes}};
            if (OneIn(10))
                style["parallel"] = true;
            styles.push_back(style);
        }
        return {{"styles", styles}};
    }

    // Geometry and style, one item each.

    Json Arc()
    {
        // One arc in three ends at the angle where it starts, so its two end points coincide. Both
        // points are computed from the same centre and radius, so they lie on the circle up to
        // floating-point error.
        const Json center = Point();
        const double radius = Number(0.002, 0.03), from = Number(0, 6.28),
                     to = OneIn(3) ? from : Number(0, 6.28);
        const auto on = [&](double angle) {
            return Json{center[0].get<double>() + radius * std::cos(angle),
                        center[1].get<double>() + radius * std::sin(angle), center[2]};
        };
        Json payload = {{"center", center}, {"start", on(from)}, {"end", on(to)}};
        if (OneIn(4))
            payload["filled"] = true;
        return Item(CircleArc, payload);
    }

    Json EllipseItem()
    {
        const Json center = Point();
        const double major = Number(0.005, 0.03);
        // The start lies on the major axis. Half of the ellipses end there too, while the others
        // end at a random point that need not lie on the curve. The minor length is drawn up to
        // the major one, so it cannot exceed it.
        const Json rim = {center[0].get<double>() + major, center[1], center[2]};
        return Item(Ellipse, {{"center", center},
                              {"start", rim},
                              {"end", OneIn(2) ? rim : Point()},
                              {"majorLength", major},
                              {"minorLength", Number(0.001, major)}});
    }

    Json ParabolaItem()
    {
        const double x = Number(0, 0.2), y = Number(0, 0.2), focus = Number(0.001, 0.01),
                     reach = Number(0.002, 0.02);
        // The height of a parabola above its vertex at the distance reach, so that both ends lie
        // on the curve: a reach of 0.02 and a focus of 0.01 give 0.0004 / 0.04 = 0.01. The focus
        // starts at 0.001, so the divisor is not zero.
        const double rise = reach * reach / (4 * focus);
        return Item(Parabola, {{"vertex", {x, y, 0}},
                               {"focus", {x, y + focus, 0}},
                               {"start", {x - reach, y + rise, 0}},
                               {"end", {x + reach, y + rise, 0}}});
    }

    // With fewest at 0 the list may come out empty, as it does for an annotation's edge points.
    Json Points(int fewest, int most)
    {
        Json points = Json::array();
        for (int i = Between(fewest, most); i > 0; --i)
            points.push_back(Point());
        return points;
    }

    Json LineItem()
    {
        Json payload = {{"start", Point()}, {"end", Point()}};
        if (OneIn(8))
            payload["flags"] = OneIn(2) ? 2 : 4;
        return Item(Line, payload);
    }

    Json Geometry()
    {
        // The values 6 and 7 have no case of their own, so two items in eight are lines.
        switch (Below(8)) {
        case 0:
            return Item(Marker, {{"point", Point()}, {"style", Between(0, 3)}});
        case 1:
            return Arc();
        case 2:
            return EllipseItem();
        case 3:
            return Item(Polyline, {{"points", Points(2, 5)}});
        case 4:
            return Item(Polygon, {{"points", Points(3, 5)}, {"filled", OneIn(2)}});
        case 5:
            return ParabolaItem();
        default:
            return LineItem();
        }
    }

    Json PenItem(bool inAnnotation)
    {
        // The negative colour indexes decide which other field counts: -2 comes with a directColor
        // and, outside annotations, -1 with a secondColorIndex. Within an annotation the index is
        // -1 or holds a full 24-bit colour itself.
        Json pen = {{"style", Between(1, 8)}, {"width", Width()}};
        if (inAnnotation) {
            pen["colorIndex"] = OneIn(4) ? Json(-1) : Color();
        } else if (OneIn(3)) {
            pen.update({{"colorIndex", -2}, {"directColor", Color()}});
        } else if (OneIn(4)) {
            pen.update({{"colorIndex", -1}, {"secondColorIndex", Between(-1, 54)}});
        } else {
            pen["colorIndex"] = Between(0, 60);
        }
        if (OneIn(3))
            pen["lineFontType"] = OneIn(2) ? Between(0, 18) : Between(32, 34);
        return Item(Pen, pen);
    }

    Json LineStyleItem()
    {
        Json style = {{"color", Color()}, {"width", Width()}, {"lineStyleName", Pick(kLineStyleNames)}};
        if (OneIn(6))
            style["styleNumber"] = OneIn(2) ? 0 : 2;
        // Without layers, as in parts and assemblies, no layer is written and none is drawn for.
        // Otherwise -1 is possible beside the valid indexes 0 to m_layerCount - 1.
        if (m_layerCount > 0 && !OneIn(3))
            style["layer"] = Between(-1, m_layerCount - 1);
        return Item(LineStyle, style);
    }

    Json FontItem()
    {
        Json font = {{"faceName", Pick(kFaceNames)}};
        // A height of -1 comes together with a size in pixels; otherwise the height is a length
        // and no pixel size is given.
        if (OneIn(4))
            font.update({{"height", -1}, {"pixelSize", Between(8, 16)}});
        else
            font["height"] = Number(0.002, 0.006);
        if (OneIn(3))
            font["angle"] = Number(0, 3.14);
        if (OneIn(3))
            font["lineSpacing"] = Number(0.001, 0.004);
        if (OneIn(4))
            font["widthFactor"] = Number(0.5, 1.5);
        if (OneIn(3))
            font["styleFlags"] = Between(0, 15);
        if (OneIn(4))
            font["wrapWidth"] = Number(0.01, 0.1);
        return Item(OneIn(4) ? FontAlt : Font, font);
    }

    Json TextBlockItem()
    {
        Json block = {{"text", Text()}, {"anchor", Point()}, {"anchorKind", Between(0, 5)}};
        if (OneIn(3))
            block.update({{"angle", Number(0, 3)}, {"flip", Between(0, 1)}});
        if (OneIn(4))
            block.update(
                {{"boxMode", 1}, {"boxWidth", Number(0.01, 0.05)}, {"boxHeight", Number(0.01, 0.05)}});
        if (OneIn(4))
            block["lineHeight"] = Number(0.002, 0.006);
        return Item(OneIn(4) ? TextBlockAlt : TextBlock, block);
    }

    Json TextEntityItem(bool threeD)
    {
        const std::string text = Text(2);
        Json entity = {{"text", text}, {"position", Point()}, {"angle", Number(0, 3)}};
        if (OneIn(3))
            entity["scale"] = Number(0.5, 2);
        // One number is drawn and repeated, so the advances of a text are all alike. The text is
        // made before this because its size sets their count.
        if (OneIn(3))
            entity["advances"] = Json(std::vector<double>(text.size(), Number(0.0005, 0.003)));
        // Texts for a 3D list have a transform in every case; the others get one in six times.
        if (threeD || OneIn(6))
            entity["transform"] = Xform();
        return Item(TextEntity, entity);
    }

    Json SymbolItem()
    {
        const auto& [category, name] = Pick(kSymbols);
        // One size in four is negative, so a reader must cope with the sign as well as the length.
        Json symbol = {{"categoryName", category},
                       {"symbolName", name},
                       {"position", Point()},
                       {"angle", Number(0, 3)},
                       {"size", OneIn(4) ? -Number(0.002, 0.008) : Number(0.002, 0.008)}};
        if (OneIn(5))
            symbol["transform"] = Xform();
        return Item(Symbol, symbol);
    }

    Json WeldBeadItem()
    {
        Json colors = Json::array();
        for (int i = Between(0, 2); i > 0; --i)
            colors.push_back(Color());
        // The id and the number in the name are separate draws and need not agree. The colours may
        // be missing altogether, as their list can be empty.
        return Item(WeldBead, {{"weldId", Between(1, 9)},
                               {"displayName", "Weld " + std::to_string(Between(1, 9))},
                               {"centreline", Points(2, 4)},
                               {"radius", Number(0.0005, 0.003)},
                               {"colors", colors}});
    }

    /// One item that stands alone. In an annotation, pens, fonts and lines go through its own context.
    void AddSingle(Json& list, bool inAnnotation, bool threeD)
    {
        // Ten values have a case and the other six fall to the default, so plain geometry makes up
        // six items in sixteen. The flags reach one case each: inAnnotation the pens, threeD the
        // text entities.
        switch (Below(16)) {
        case 0:
            list.push_back(PenItem(inAnnotation));
            break;
        case 1:
            list.push_back(LineStyleItem());
            break;
        case 2:
            list.push_back(FontItem());
            break;
        case 3:
            list.push_back(TextBlockItem());
            // A link goes directly behind the text block it was drawn for, with no other item in
            // between.
            if (OneIn(3))
                list.push_back(
                    Item(Hyperlink, {{"url", "https://example.com/" + std::to_string(Below(100))}}));
            break;
        case 4:
            list.push_back(TextEntityItem(threeD));
            break;
        case 5:
            list.push_back(Item(SketchText, {{"text", Text(2)},
                                             {"anchor", Point()},
                                             {"placement", Xform()},
                                             {"scale", OneIn(3) ? 0 : Number(0.5, 2)}}));
            break;
        case 6:
            list.push_back(SymbolItem());
            break;
        case 7:
            list.push_back(WeldBeadItem());
            break;
        case 8:
            list.push_back(Item(CenterOfMass, {{"position", Point()}, {"kind", Between(0, 7)}}));
            break;
        case 9:
            list.push_back(Item(TextDepth));
            break;
        default:
            list.push_back(Geometry());
            break;
        }
    }

    void AddLoop(Json& list)
    {
        const Json corners = Points(3, 4);
        for (std::size_t i = 0; i < corners.size(); ++i)
            list.push_back(Item(Line, {{"start", corners[i]}, {"end", corners[(i + 1) % corners.size()]}}));
    }

    Json AnnotationBeginItem()
    {
        Json begin = {{"kind", OneIn(12) ? 3 : Between(1, 2)}, {"annotationViewId", Between(0, 3)}};
        // One annotation in three has no entities key at all, which is another case than an empty
        // list; that can come up as well.
        if (!OneIn(3)) {
            Json entities = Json::array();
            for (int i = Between(0, 2); i > 0; --i) {
                Json faces = Json::array();
                // Real face ids are 1000 times a body's id plus 1 to 3, so few numbers from this
                // range match a face. The component name given below does not match a generated
                // one either, as those begin with "Part" or "Sub".
                for (int f = Between(0, 2); f > 0; --f)
                    faces.push_back(OneIn(6) ? -555 : Between(1, 3000));
                entities.push_back({{"entityType", Between(0, 9)},
                                    {"dimensionCategory", Between(0, 4)},
                                    {"modelViewName", OneIn(2) ? "Front" : "*Top"},
                                    {"faceIds", faces},
                                    {"edgeEndPoints", Points(0, 2)},
                                    {"componentNames", Json::array({"Plate-1@Top"})},
                                    {"actualComponentNames", Json::array()}});
            }
            begin["entities"] = entities;
        }
        return Item(AnnotationBegin, begin);
    }

    // Offers the brackets that fit the current state. Annotations stay on offer even inside
    // another annotation, so the result is not empty and ItemList may index it without a test.
    std::vector<Bracket> BracketsThatMayOpen(const std::vector<Bracket>& open, ListPlace place)
    {
        const auto isOpen = [&](Bracket bracket) { return std::ranges::find(open, bracket) != open.end(); };
        std::vector<Bracket> brackets = {Bracket::Fill, Bracket::Annotation, Bracket::IgnorePrint,
                                         Bracket::Notes};
        // A flip can open only within an annotation, but it may outlast it, since ItemList also
        // closes brackets out of order.
        if (isOpen(Bracket::Annotation) && !isOpen(Bracket::Flip))
            brackets.push_back(Bracket::Flip);
        // Tables and dynamic runs end with the same item, RunEnd. With both open it would not be
        // clear which one an end belongs to, so either keeps the other out.
        if ((place == ListPlace::Layout || place == ListPlace::Sheet) && !isOpen(Bracket::Table) &&
            !isOpen(Bracket::DynamicRun)) {
            brackets.push_back(Bracket::Table);
            brackets.push_back(Bracket::DynamicRun);
        }
        // Apart from annotations, a bracket that is open is not offered a second time, so its end
        // item cannot be taken for that of another.
        std::erase_if(brackets,
                      [&](Bracket bracket) { return bracket != Bracket::Annotation && isOpen(bracket); });
        return brackets;
    }

    void Open(Json& list, Bracket bracket)
    {
        switch (bracket) {
        case Bracket::Fill:
            // A fill gets its boundary at once, so that even one closed in the next step has an
            // outline.
            list.push_back(Item(FillBegin));
            AddLoop(list);
            break;
        case Bracket::Annotation:
            list.push_back(AnnotationBeginItem());
            break;
        case Bracket::Flip:
            list.push_back(Item(Flip));
            break;
        case Bracket::Table:
            list.push_back(Item(Table, {{"name", "Table " + std::to_string(Below(4))},
                                        {"kind", Between(0, 6)},
                                        {"visible", !OneIn(4)},
                                        {"annotationViewId", Between(0, 2)}}));
            break;
        case Bracket::DynamicRun: {
            // The nested draws give the three property types equal shares: one in three, then half
            // of the remaining two thirds, then the rest. The property comes first and the run
            // that replaces it begins right after.
            const int type = OneIn(3) ? CustomProperty : OneIn(2) ? SummaryProperty : RevisionProperty;
            list.push_back(Item(type, {{"position", Point()}, {"value1", Between(0, 2)}}));
            list.push_back(Item(DynamicRunBegin));
            break;
        }
        case Bracket::IgnorePrint:
            list.push_back(Item(IgnorePrintOn));
            break;
        case Bracket::Notes:
            list.push_back(Item(NotesOn));
            break;
        }
    }

    void Close(Json& list, Bracket bracket)
    {
        switch (bracket) {
        case Bracket::Fill:
            // Half of the fills get a second loop before their end. Items added in between may
            // stand between the two loops.
            if (OneIn(2))
                AddLoop(list);
            list.push_back(Item(FillEnd));
            break;
        case Bracket::Annotation:
            list.push_back(Item(AnnotationEnd, {{"normal", kZAxis}}));
            break;
        case Bracket::Flip: {
            // One normal in three is off the z axis by a tenth of a millionth, so code that
            // compares it with the axis exactly would take the other path.
            Json normal = {{"pivot", Point()}, {"normal", OneIn(3) ? Json{0, 1e-7, 1} : Json(kZAxis)}};
            if (OneIn(2))
                normal.update({{"up", {0, 1, 0}}, {"hasUp", true}});
            list.push_back(Item(ViewNormal, normal));
            break;
        }
        case Bracket::Table:
        case Bracket::DynamicRun:
            list.push_back(Item(RunEnd));
            break;
        case Bracket::IgnorePrint:
            list.push_back(Item(IgnorePrintOff));
            break;
        case Bracket::Notes:
            list.push_back(Item(NotesOff));
            break;
        }
    }

    /// Brackets open and close at random, and now and then one closes that is not the innermost, so that an
    /// item of one kind comes between the begin and the end of another.
    Json ItemList(ListPlace place, bool threeD)
    {
        // An explicit empty array, so that a list written without items would still be an array
        // and not null.
        Json list = Json::array();
        std::vector<Bracket> open;
        const int steps = Between(3, 30);
        for (int step = 0; step < steps; ++step) {
            const bool inAnnotation = std::ranges::find(open, Bracket::Annotation) != open.end();
            // Two choices in ten open a bracket, two close one and six add a single item. With
            // four brackets open, an opening choice closes one instead; with none open, a closing
            // choice adds an item.
            const std::size_t choice = Below(10);
            if (choice < 2 && open.size() < 4) {
                // The brackets on offer depend on those open now, so the list is made before the
                // new one is pushed.
                const std::vector<Bracket> brackets = BracketsThatMayOpen(open, place);
                open.push_back(brackets[Below(brackets.size())]);
                Open(list, open.back());
            } else if (choice < 4 && !open.empty()) {
                // A quarter of the closings pick among all open brackets, which may still hit the
                // innermost. That is how an annotation can end while a fill begun inside it goes
                // on.
                const std::size_t closing = OneIn(4) ? Below(open.size()) : open.size() - 1;
                Close(list, open[closing]);
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(closing));
            } else {
                AddSingle(list, inAnnotation, threeD);
            }
        }
        // An ignore-if-printing mode may stay on to the end of its list.
        while (!open.empty()) {
            // What is still open is closed from the innermost outwards. Just the ignore-print
            // bracket may stay open, one time in three, and the random number is drawn for that
            // bracket alone.
            if (open.back() != Bracket::IgnorePrint || !OneIn(3))
                Close(list, open.back());
            open.pop_back();
        }
        return list;
    }

    Json LayoutLists(bool threeD)
    {
        Json lists = Json::array();
        for (int i = Between(1, 3); i > 0; --i)
            lists.push_back(ItemList(ListPlace::Layout, threeD));
        return lists;
    }

    // Parts and assemblies.

    Json Visual()
    {
        Json visual = {{"color", Color()}};
        if (OneIn(2)) {
            Json material = {{"ambient", Number(0, 1)},
                             {"diffuse", Number(0, 1)},
                             {"specular", Number(0, 1)},
                             {"shininess", Number(0, 1)}};
            // Drawn on two scales, from 0.1 to 0.9 or from 10 to 90, so a reader has to handle
            // both.
            if (OneIn(4))
                material["transparency"] = OneIn(2) ? Number(0.1, 0.9) : Number(10, 90);
            if (OneIn(5))
                material["emission"] = Number(0, 1);
            if (OneIn(3))
                AddTexture(material);
            visual["material"] = material;
        }
        return visual;
    }

    void AddTexture(Json& material)
    {
        // Names alike but for the characters that the kit cannot take.
        const std::string name = OneIn(3) ? "a,b" : OneIn(2) ? "a_b" : "grain";
        // Three names with three digits make nine possible files, so materials of one document
        // often share an image.
        const std::string file = "Q:\\Textures\\" + name + std::to_string(Below(3)) + ".png";
        // The first use of a file fixes its picture. Later uses must not replace it, as earlier
        // materials already refer to it, and they draw no colour.
        if (!m_images.contains(file))
            m_images[file] = Encoded(Png(kTextureSide, static_cast<std::uint32_t>(Below(0x1000000))));
        Json texture = {{"filename", file}};
        if (OneIn(2))
            texture.update({{"scale", {Number(1, 100), Number(1, 100)}}, {"angle", Number(0, 90)}});
        if (OneIn(3))
            texture["renderMode"] = 1;
        material.update({{"userName", OneIn(5) ? "PresMgrTexture" : "texture"}, {"texture", texture}});
        if (OneIn(3))
            material["appearance"] = {{"mappingStyle", Between(2, 6)}, {"faceWidth", Number(0.01, 0.1)}};
    }

    Json Decal(int faceId)
    {
        // A throwaway material: AddTexture fills it and the decal takes over its "texture" alone.
        // The call also puts the image into m_images, so the decal's file can be found.
        Json material = Json::object();
        AddTexture(material);
        Json decal = {{"mappingType", Between(3, 5)},
                      {"center", Point(0.05)},
                      {"faceWidth", Number(0.01, 0.05)},
                      {"texture", material["texture"]},
                      {"faces", Json::array({{{"faceId", faceId}}})}};
        if (OneIn(2))
            decal["colorMasks"] = Json::array({Color()});
        return decal;
    }

    Json Mesh(bool withUvs)
    {
        // These must be arrays from the start, because insert throws on a null value.
        Json lengths = Json::array(), points = Json::array(), normals = Json::array(), uvs = Json::array();
        int triangles = 0;
        const int strips = Between(1, 3);
        for (int strip = 0; strip < strips; ++strip) {
            const int length = Between(3, 6);
            lengths.push_back(length);
            // A strip of n vertices holds n - 2 triangles. Strips of 3 and 5 vertices give 1 + 3 =
            // 4 triangles, 8 vertices, 24 point coordinates and 16 texture coordinates.
            triangles += length - 2;
            // One height for the whole strip keeps it flat, which is what makes the fixed normal
            // along z correct.
            const double z = Number(0, 0.05);
            // A strip zigzags along x, each step a centimetre.
            for (int vertex = 0; vertex < length; ++vertex) {
                // Vertices 0 to 3 lie near (0, 0), (0, 0.01), (0.01, 0) and (0.01, 0.01). The
                // random shift in x is at most 0.002 and so cannot overtake the next step. Vertex
                // 3 has the texture coordinates (0.5, 1).
                const int step = vertex / 2, side = vertex % 2;
                points.insert(points.end(), {0.01 * step + Number(0, 0.002), 0.01 * side, z});
                normals.insert(normals.end(), {0, 0, 1});
                uvs.insert(uvs.end(), {0.5 * step, 1.0 * side});
            }
        }
        Json mesh = {{"stripCount", strips},
                     {"stripLengths", lengths},
                     {"triangleCount", triangles},
                     {"points", points},
                     {"normals", normals}};
        if (withUvs)
            mesh["uvs"] = uvs;
        return mesh;
    }

    /// A record of the top-level records, by its new id.
    std::string PartRecord()
    {
        Json bodies = Json::array();
        // Taken before the loop raises m_nextBodyId. Faces are counted down to 1, so the first
        // body does have this face: with the next body id at 3 it is 3001, and the decal below
        // lands on a real face.
        const int firstFace = 1000 * m_nextBodyId + 1;
        for (int body = Between(1, 3); body > 0; --body) {
            const int bodyId = m_nextBodyId++;
            Json faces = Json::array();
            for (int face = Between(1, 3); face > 0; --face) {
                // A body has at most three faces, so ids stay apart: body 3 uses 3001 to 3003 and
                // body 4 starts at 4001.
                Json record = {{"faceId", 1000 * bodyId + face}, {"mesh", Mesh(!OneIn(3))}};
                if (OneIn(3))
                    record["visualProperties"] = {{"-1", Visual()}};
                faces.push_back(record);
            }
            Json record = {{"bodyId", bodyId}, {"name", "Body" + std::to_string(bodyId)}, {"faces", faces}};
            if (OneIn(2))
                record["visualProperties"] = {{"-1", Visual()}};
            if (OneIn(5))
                record["showBackFaces"] = true;
            bodies.push_back(record);
        }
        Json part = {{"bodies", bodies}};
        if (OneIn(4))
            part["decalsByDisplayState"] = {{"-1", Json::array({Decal(firstFace)})}};
        // The number of records so far makes the id, "part0" and then "part1". That stays unique
        // as long as no record is removed.
        const std::string id = "part" + std::to_string(m_records.size());
        m_records[id] = part;
        return id;
    }

    Json Component(const std::string& path, bool isLeaf, const std::vector<std::string>& parts)
    {
        // Takes the last step of the path. Without a slash rfind gives npos, and npos + 1 wraps to
        // 0, so the whole path is used. "Sub1-1@Top/Part2-1@Sub1" gives "Part2-1@Sub1" and the
        // base name "Part2".
        const std::string name = path.substr(path.rfind('/') + 1);
        Json component = {{"path", path},
                          {"configName", "Default"},
                          {"baseName", name.substr(0, name.find('-'))},
                          {"filePath", "C:\\Work\\" + name.substr(0, name.find('-')) + ".qrxprt"},
                          {"transform", Xform()}};
        // A leaf points to a record in place of holding geometry, so several components may share
        // one. The list of parts must not be empty, as Below would then give an index that does
        // not exist.
        if (isLeaf)
            component["partTessellation"] = parts[Below(parts.size())];
        if (OneIn(5))
            component["visible"] = false;
        if (OneIn(4))
            component["visualProperties"] = Visual();
        if (m_layerCount > 0 && OneIn(2))
            component["layer"] = Between(0, m_layerCount - 1);
        return component;
    }

    void AddComponents(Json& components, const std::string& owner, const std::string& ownerName, int depth,
                       const std::vector<std::string>& parts)
    {
        for (int i = Between(1, 3); i > 0; --i) {
            // At depth 3 a component is a leaf without a draw, which ends the recursion. With at
            // most three components on a level, one call tree makes up to 3 + 9 + 27 = 39.
            const bool isLeaf = depth >= 3 || !OneIn(3);
            const std::string name = (isLeaf ? "Part" : "Sub") + std::to_string(m_nextComponent++) + "-1";
            // Below the subassembly "Sub1-1@Top" the owner's name is "Sub1", so a child's path
            // reads "Sub1-1@Top/Part2-1@Sub1". The running number keeps paths unique in the whole
            // document, across models and configurations.
            const std::string path = (owner.empty() ? "" : owner + "/") + name + "@" + ownerName;
            components.push_back(Component(path, isLeaf, parts));
            // Subassemblies are recorded as well as leaves, so a view may hide or select a whole
            // branch.
            m_componentPaths.push_back(path);
            if (!isLeaf)
                AddComponents(components, path, name.substr(0, name.find('-')), depth + 1, parts);
        }
    }

    Json Components()
    {
        std::vector<std::string> parts;
        // The records are made before the components, at least one of them, because a leaf picks
        // its geometry from this list.
        for (int i = Between(1, 2); i > 0; --i)
            parts.push_back(PartRecord());
        Json components = Json::array();
        AddComponents(components, "", "Top", 1, parts);
        return components;
    }

    Json Edges(int& nextId)
    {
        Json edges = Json::array();
        for (int i = Between(0, 3); i > 0; --i) {
            // The caller owns the counter and passes it on, so ids do not repeat between the lists
            // and buckets that share it.
            Json edge = {{"points", Points(2, 4)}, {"id", nextId++}};
            if (OneIn(4))
                edge["lineViz"] = {
                    {"lineStyleName", Pick(kLineStyleNames)}, {"width", Width()}, {"color", Color()}};
            if (OneIn(6))
                edge["newRegion"] = true;
            edges.push_back(edge);
        }
        return edges;
    }

    Json ViewBucket(ListPlace place, int& nextEdgeId)
    {
        Json data = Json::object();
        constexpr const char* kEdgeLists[] = {
            "silhouette", "hiddenSilhouette", "wire",          "hidden",         "hatch",
            "auxiliary",  "tangentVisible",   "tangentHidden", "explodeVisible", "solidFill"};
        for (const char* name : kEdgeLists) {
            if (OneIn(3))
                data[name] = Edges(nextEdgeId);
        }
        // The place Layout, which Model3d uses, gets edges alone; its items come from the model's
        // layout buckets.
        if (place != ListPlace::Layout) {
            if (!OneIn(3))
                data["firstItems"] = ItemList(place, false);
            if (OneIn(2))
                data["secondItems"] = ItemList(place, false);
        }
        Json bucket = {{"data", data}};
        if (OneIn(4))
            bucket.update({{"visiblePen", Between(0, 54)}, {"hiddenPen", Between(0, 54)}});
        // A sublist is built by the same method but with another place, for which this condition
        // fails, so the nesting ends after one level.
        if (place == ListPlace::View && OneIn(3))
            bucket["sublists"] = Json::array({ViewBucket(ListPlace::Sublist, nextEdgeId)});
        return bucket;
    }

    Json Model3d(Kind kind)
    {
        Json model = {{"bounds", {{"low", {0, 0, 0}}, {"high", {0.1, 0.1, 0.05}}}}};
        // A part names one record directly. An assembly reaches its records through the leaves of
        // its component tree.
        if (kind == Kind::Part)
            model["bodies"] = PartRecord();
        else
            model["components"] = Components();
        if (OneIn(2)) {
            int nextEdgeId = 1;
            model["viewBuckets"] = Json::array({ViewBucket(ListPlace::Layout, nextEdgeId)});
        }
        model["layoutBuckets"] = LayoutLists(OneIn(2));
        if (OneIn(4)) {
            model["lights"] =
                Json::array({{{"lightType", Between(1, 4)}, {"colour", Color()}, {"position", Point()}}});
            model["scene"] = {{"floorReflectivity", Number(0, 1)}};
        }
        // With no sheets to count, the picture gets no sheet number.
        if (OneIn(3))
            AddPicture(0);
        return model;
    }

    void AddConfigurations(Json& lists, Kind kind)
    {
        Json configurations = Json::array(), names = Json::object(), order = Json::array();
        const int count = Between(1, 3);
        for (int i = 0; i < count; ++i) {
            // The first configuration is named "Default", so the active name set below refers to
            // one that exists.
            const std::string name = i == 0 ? "Default" : "Config " + std::to_string(i);
            Json configuration = {{"name", name}};
            if (OneIn(2))
                configuration["layoutBuckets"] = LayoutLists(false);
            if (kind == Kind::Assembly && OneIn(3))
                configuration["components"] = Components();
            configurations.push_back(configuration);
            names[std::to_string(i)] = name;
            // The order runs backwards, 2, 1, 0 for three configurations, so a reader that ignores
            // it shows another sequence than one that follows it.
            order.push_back(count - 1 - i);
        }
        lists.update({{"configurations", configurations},
                      {"configNamesByIndex", names},
                      {"configOrder", order},
                      {"activeConfigName", "Default"}});
    }

    Json SectionPlanes(Json& view)
    {
        Json sections = Json::array();
        for (int i = Between(0, 2); i > 0; --i)
            sections.push_back(
                {{"point", Point()}, {"normal", kZAxis}, {"capColor", Color()}, {"cap", OneIn(2)}});
        // The count goes into the view that was passed in, while the list is returned, so the
        // caller must store the list in the same view for the two to agree.
        view["sectionCount"] = sections.size();
        return sections;
    }

    void AddSavedViews(Json& lists)
    {
        Json named = {{"name", "Section " + std::to_string(Below(9))}, {"viewXform", Xform()}};
        named["sections"] = SectionPlanes(named);
        // Paths exist only for assemblies, so a part's view is not selective. The path may come
        // from a configuration's components as well as from the model's.
        if (OneIn(2) && !m_componentPaths.empty()) {
            named.update(
                {{"selective", true},
                 {"selectiveCount", 1},
                 {"selectiveNames", Json::array({m_componentPaths[Below(m_componentPaths.size())]})}});
        }
        lists["namedViews"] = Json::array({named});
        if (OneIn(2)) {
            // Four bytes a pixel match the 32 bits given below, so a row has 8 bytes and the two
            // rows 16. Changing the side keeps these sizes in step.
            constexpr int kSide = 2, kRowBytes = 4 * kSide;
            lists["namedViews3D"] =
                Json::array({{{"name", "Front<config_name=Default>"},
                              {"viewXform", Xform()},
                              {"displayMode", Between(0, 6)},
                              {"thumbWidth", kSide},
                              {"thumbHeight", kSide},
                              {"thumbRowBytes", kRowBytes},
                              {"thumbPlanes", 1},
                              {"thumbBitsPerPixel", 32},
                              {"thumbPixels", Encoded(std::vector<std::uint8_t>(kSide * kRowBytes, 0x80))}}});
        }
        if (OneIn(3))
            lists["showBits"] = Json::array({Between(0, 0xFFFF), Between(0, 0xFFFF)});
        if (OneIn(2))
            lists["annotationViews"] =
                Json::array({{{"nameText", "name=Front"}, {"annotId", 1}, {"visible", 1}}});
    }

    /// The stamps, now and then stale; a preview; the tables' XML.
    void AddStreams(Json& streams)
    {
        if (OneIn(3)) {
            const auto stamp = static_cast<std::uint32_t>(Between(1, 9));
            // One time in four the model's stamp is one ahead of that of the lists, which is the
            // stale case.
            const std::uint32_t modelStamp = OneIn(4) ? stamp + 1 : stamp;
            std::vector<std::uint8_t> listsStamp, model;
            // For a stamp of 5 this writes 05 00. The model's stream has 4 + 2 + 2 + 4 = 12 bytes,
            // with its stamp at offset 4, so the sizes and the order of these calls fix the
            // layout.
            PutWord(listsStamp, stamp, 2);
            PutWord(model, 1);
            PutWord(model, modelStamp, 2);
            PutWord(model, 0, 2);
            PutWord(model, 0);
            streams["_DL_VERSION_13000/DLUpdateStamp"] = {{"base64", Encoded(listsStamp)}};
            streams["ModelStamps"] = {{"base64", Encoded(model)}};
        }
        if (OneIn(4))
            streams["PreviewPNG"] = {
                {"base64", Encoded(Png(kTextureSide, static_cast<std::uint32_t>(Below(0x1000000))))}};
        if (OneIn(4)) {
            streams["qxXmlContents/Tables"] = {
                {"text",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tables><Table kind=\"revision\"><Row><Cell>" +
                     Text(1) + "</Cell></Row></Table></Tables>\n"}};
        }
    }

    // Drawings.

    /// What the document manager says now of the tables and properties that the items saved.
    Json DocumentManager()
    {
        Json tables = Json::object();
        // The names come from the same four that table items use, so some match a table in the
        // drawing and others do not; a name drawn twice keeps the later list. The place Sublist
        // keeps tables and dynamic runs out of a table's own items.
        for (int i = Between(0, 2); i > 0; --i)
            tables["Table " + std::to_string(Below(4))] = ItemList(ListPlace::Sublist, false);
        return {{"tables", tables},
                {"customProperties", {{"Material", Text(2)}}},
                {"summaryProperties", {{"Revision", "B"}}},
                {"revisionProperties", {{"Material", "C"}}}};
    }

    void AddPicture(int sheetCount)
    {
        // The bitmap has three bytes a pixel without padding between rows: 3 by 2 pixels take 18
        // bytes.
        const int width = Between(1, 3), height = Between(1, 3);
        Json data = {{"name", "Picture " + std::to_string(m_pictures.size())},
                     {"width", width},
                     {"height", height},
                     {"bitmapData", Encoded(std::vector<std::uint8_t>(3 * width * height, 0x40))},
                     {"position", Point()},
                     {"widthScale", Number(0.001, 0.01)},
                     {"heightScale", Number(0.001, 0.01)}};
        // Three sheets give numbers from 0 to 4, five values for three sheets, so a picture may
        // refer to a sheet that does not exist.
        if (sheetCount > 0)
            data["sheetNumber"] = Between(0, sheetCount + 1);
        m_pictures.push_back({{"data", data}});
    }

    void AddOleItem()
    {
        const Json low = Point(0.15);
        const auto width = static_cast<std::uint32_t>(Between(20, 60));
        const auto height = static_cast<std::uint32_t>(Between(20, 60));
        const auto color = static_cast<std::uint32_t>(Below(0x1000000));
        // At least 0.01 is added in both directions, so the box has a width and a height.
        const Json high = {low[0].get<double>() + Number(0.01, 0.05),
                           low[1].get<double>() + Number(0.01, 0.05), 0};
        // The number is taken before the item is added, so numbering starts at 1.
        m_oleItems.push_back({{"itemNumber", m_oleItems.size() + 1},
                              {"box", {{"low", low}, {"high", high}}},
                              {"picture", Encoded(Metafile(width, height, color))}});
    }

    Json LayerDisplay()
    {
        // Meant for drawings that have layers, which is what View tests before it calls this. The
        // index -1 is possible here too.
        Json display = {{"layer", Between(-1, m_layerCount - 1)}, {"color", Color()}, {"width", Width()}};
        if (OneIn(3))
            display["flags"] = 2 * Between(0, 3);
        if (OneIn(3))
            display["ownPen"] = true;
        if (OneIn(6))
            display["skip"] = true;
        return display;
    }

    Json View(int sheetCount, int modelCount, int& nextEdgeId)
    {
        // Remembered before the bucket is built, so that the ids from here up to nextEdgeId are
        // those of this view, its sublists included.
        const int firstEdgeId = nextEdgeId;
        Json view = {{"type", OneIn(8) ? Between(1, 2) : 0},
                     {"sheetIndex", Between(0, sheetCount - 1)},
                     {"viewXform", Xform()},
                     {"sheetXform", Xform()},
                     {"displayMode", Between(0, 6)},
                     {"shaded", OneIn(2)},
                     {"withEdges", OneIn(2)}};
        if (OneIn(3))
            view["scaleHint"] = Number(0.5, 2);
        if (!OneIn(6))
            view["bucket"] = ViewBucket(ListPlace::View, nextEdgeId);
        if (m_layerCount > 0 && OneIn(2)) {
            Json layers = Json::array();
            for (int i = Between(1, 2); i > 0; --i) {
                Json ids = Json::array();
                // Half of the view's edges on average go into each layer entry, and one edge may
                // be in both. A view without a bucket has made no ids, so the list stays empty.
                for (int id = firstEdgeId; id < nextEdgeId; ++id) {
                    if (OneIn(2))
                        ids.push_back(id);
                }
                layers.push_back({{"polylineIds", ids}, {"display", LayerDisplay()}});
            }
            view["layers"] = layers;
        }
        if (OneIn(3))
            view["boundary"] = Points(3, 5);
        (void)modelCount;
        return view;
    }

    Json Drawing()
    {
        // Has to come first: the line styles, components and layer displays made further down
        // choose their layers within this count.
        m_layerCount = Between(0, 4);
        Json drawing = Json::object();
        if (m_layerCount > 0) {
            Json layers = Json::array();
            for (int i = 0; i < m_layerCount; ++i)
                layers.push_back(
                    {{"name", OneIn(6) ? Json() : Json("Layer " + std::to_string(i))}, {"on", !OneIn(4)}});
            drawing["layerMgr"] = {{"layers", layers}};
        }
        // The models come before the views, which pick from their number and from the component
        // paths they leave behind.
        Json models = Json::array();
        for (int i = Between(0, 2); i > 0; --i) {
            const bool assembly = OneIn(2);
            models.push_back(assembly ? Json{{"kind", 1}, {"components", Components()}}
                                      : Json{{"kind", 0}, {"bodies", PartRecord()}});
        }
        drawing["referencedModels"] = models;

        const int sheetCount = Between(1, 3);
        Json sheets = Json::array();
        // One counter runs through the sheets and then the views, so an edge id occurs once in the
        // whole drawing.
        int nextEdgeId = 1;
        for (int i = 0; i < sheetCount; ++i) {
            Json sheet = {{"name", "Sheet" + std::to_string(i + 1)}, {"width", 0.42}, {"height", 0.297}};
            if (!OneIn(5))
                sheet["bucket"] = ViewBucket(ListPlace::Sheet, nextEdgeId);
            sheets.push_back(sheet);
        }
        drawing["sheets"] = sheets;
        // The upper end is included, which gives one more value than there are sheets.
        drawing["activeSheet"] = Between(0, sheetCount);

        Json views = Json::array(), viewModels = Json::array(), hidden = Json::array();
        // The three lists grow together, one entry a view, because entry i of the models and of
        // the hidden components belongs to view i.
        for (int i = Between(0, 4); i > 0; --i) {
            views.push_back(View(sheetCount, static_cast<int>(models.size()), nextEdgeId));
            // An index into the models, or -1 for none. The test for no models comes first, as
            // there is then no valid index to draw.
            viewModels.push_back(
                models.empty() || OneIn(4) ? -1 : Between(0, static_cast<int>(models.size()) - 1));
            // The path may belong to another model than the one this view shows, so a hidden
            // component need not be found in the view.
            hidden.push_back(!m_componentPaths.empty() && OneIn(3)
                                 ? Json::array({m_componentPaths[Below(m_componentPaths.size())]})
                                 : Json::array());
        }
        drawing["views"] = views;
        if (!OneIn(5))
            drawing["viewModels"] = viewModels;
        if (OneIn(2))
            drawing["viewHiddenComponents"] = hidden;

        for (int i = Between(0, 2); i > 0; --i)
            AddPicture(sheetCount);
        if (OneIn(2)) {
            Json oleSheets = Json::array();
            for (int i = Between(1, 2); i > 0; --i) {
                // The item and its sheet are added in the same round, so the two lists stay in
                // step.
                AddOleItem();
                oleSheets.push_back(Between(0, sheetCount));
            }
            drawing["oleItemSheets"] = oleSheets;
        }
        return drawing;
    }

    // The one source of chance; its state after each draw decides the rest of the document.
    std::mt19937_64 m_random;
    Json m_records = Json::object();
    Json m_images = Json::object();
    Json m_pictures = Json::array();
    Json m_oleItems = Json::array();
    // Paths in the order of their making, for views to refer to. It stays empty in a part, so it
    // must be tested before a pick.
    std::vector<std::string> m_componentPaths;
    // Stays 0 outside drawings, which switches off the layer choices in the shared helpers.
    int m_layerCount = 0;
    // Runs on through the whole document, so that body and face ids do not repeat between its
    // records.
    int m_nextBodyId = 1;
    int m_nextComponent = 1;
};

} // namespace

// A new Generator for each call: the counters and collected lists are not reset by Document, so a
// second document from the same object would carry parts of the first.
GeneratedDocument GenerateDocument(std::uint64_t seed) { return Generator(seed).Document(); }

// Document picks by index, so the list must hold at least one form, and a change in its order
// changes which form a seed gets.
std::vector<standin::StorageForm> WritableForms()
{
#ifdef _WIN32
    return {standin::StorageForm::Zip, standin::StorageForm::Compound};
#else
    return {standin::StorageForm::Zip};
#endif
}
