/*
 * Turns attribute texts into named settings and answers how those names relate to each other, to
 * geometry and to locks. ParseSettings picks a parser by attribute; the parsers share Items to
 * split a list, ReadItem to split an item and Kinds to settle the words for geometry. Names are
 * paths joined by "/", and Covers, Deciders and Locks all depend on that form. Nothing is kept
 * between calls.
 */
#include "standin/graphics/settings.h"

#include <algorithm>
#include <cctype>

namespace standin {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kLockPrefix = "attribute lock";
/// What turns a switch off: "no transforms".
constexpr std::string_view kNegation = "no ";

// Besides the case, each inner run of blanks becomes one space, so "Cutting   Plane" reads as
// "cutting plane" and matches the tables below, which are written in that form.
std::string Lower(std::string_view text)
{
    std::string lower;
    lower.reserve(text.size());
    bool blank = false;
    for (const char character : Trimmed(text)) {
        const bool isBlank = std::isspace(static_cast<unsigned char>(character)) != 0;
        if (isBlank && !blank)
            lower.push_back(' ');
        else if (!isBlank)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(character))));
        blank = isBlank;
    }
    return lower;
}

/// A setting's name below another: "edges" and "perimeters" make "edges/perimeters".
std::string Below(std::string_view outer, std::string_view inner)
{
    std::string name(outer);
    name.append("/").append(inner);
    return name;
}

/// The items of a list, split at the commas that no parenthesis and no quotation encloses: a font's name
/// may hold either.
std::vector<std::string_view> Items(std::string_view text)
{
    // The items are views into the text, so the text must outlive them.
    std::vector<std::string_view> items;
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // A comma is made up one step past the end, so that the last item is closed by the same
        // code as the others.
        const char character = at < text.size() ? text[at] : ',';
        if (quote != 0) {
            // Inside a quotation only the same quote character ends it; commas, parentheses and
            // the other kind of quote are passed over. The made-up comma at the end goes on to the
            // split even if the quotation is still open.
            quote = character == quote ? 0 : quote;
            if (at < text.size())
                continue;
        } else if (character == '`' || character == '"') {
            quote = character;
            continue;
        }
        depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        if (character == ',' && depth <= 0) {
            // Empty items vanish: "a,,b" gives two items.
            if (const std::string_view item = Trimmed(text.substr(start, at - start)); !item.empty())
                items.push_back(item);
            start = at + 1;
        }
    }
    return items;
}

std::string_view WithoutParentheses(std::string_view text)
{
    text = Trimmed(text);
    // Peels as many layers as there are: "((red))" becomes "red". The size test keeps a lone
    // parenthesis from counting as both ends.
    while (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = Trimmed(text.substr(1, text.size() - 2));
    return text;
}

// The name is an owned, lowered copy, but the value is a view into the text that was read, with
// its case kept. An Item must not outlive that text.
struct Item {
    std::string name;
    std::string_view value; ///< Empty when the item has no "=".
    bool negated = false;   ///< "no name"
};

Item ReadItem(std::string_view item)
{
    // The first "=" splits the item, so "edges=(perimeters=off)" has the value "(perimeters=off)",
    // which a caller can split again.
    const std::size_t equals = item.find('=');
    Item read{Lower(item.substr(0, equals)),
              equals == std::string_view::npos ? "" : Trimmed(item.substr(equals + 1))};
    // The prefix negates only an item without "=". In "no name=3" it stays part of the name.
    if (read.name.starts_with(kNegation) && equals == std::string_view::npos) {
        read.name.erase(0, kNegation.size());
        read.negated = true;
    }
    return read;
}

// The kinds of geometry that a colour or a visibility names. Each is a setting of its own.
constexpr std::string_view kGeometryKinds[] = {"faces",    "edges", "lines", "markers",
                                               "vertices", "text",  "images"};

// Gives the setting names that a word stands for, at least one. One word can give several:
// "geometry" gives seven and "polygons" gives "faces" and "edges". A word that no table knows
// comes back lowered, so the result also serves for names with no entry here.
Names Kinds(std::string_view word)
{
    static const std::pair<std::string_view, std::string_view> kPlurals[] = {
        {"face", "faces"},
        {"edge", "edges"},
        {"line", "lines"},
        {"polyline", "lines"},
        {"polylines", "lines"},
        {"marker", "markers"},
        {"vertex", "vertices"},
        {"image", "images"},
        {"light", "lights"},
        {"window", "windows"},
        {"cutting plane", "cutting planes"},
    };
    const std::string name = Lower(word);
    if (name == "geometry")
        return {std::begin(kGeometryKinds), std::end(kGeometryKinds)};
    if (name == "polygon" || name == "polygons")
        return {"faces", "edges"};
    for (const auto& [singular, plural] : kPlurals) {
        if (name == singular)
            return {std::string(plural)};
    }
    return {name};
}

bool IsGeometryKind(std::string_view name)
{
    constexpr std::string_view kOthers[] = {"lights", "windows", "cutting planes", "ambient"};
    // Testing the first name is enough, because each word that gives several gives only names from
    // kGeometryKinds.
    const std::string kind = Kinds(name).front();
    return std::ranges::find(kGeometryKinds, kind) != std::end(kGeometryKinds) ||
           std::ranges::find(kOthers, kind) != std::end(kOthers);
}

bool IsChannel(std::string_view name)
{
    constexpr std::string_view kChannels[] = {"diffuse", "specular", "transmission", "emission",
                                              "gloss",   "mirror",   "bump",         "environment"};
    return std::ranges::find(kChannels, name) != std::end(kChannels);
}

void AddColour(std::vector<SettingText>& settings, const Names& kinds, std::string_view value)
{
    // "faces=red" is a colour; "faces=(diffuse=red, gloss=3)" names its channels.
    std::vector<std::pair<std::string, std::string_view>> channels;
    // One item that is not a channel with a value makes the whole text a single diffuse colour.
    // For "r=1 g=0 b=0" the name read is "r", which is no channel, so the text is kept whole and
    // not taken apart at its "=".
    for (const std::string_view item : Items(WithoutParentheses(value))) {
        const Item read = ReadItem(item);
        if (!IsChannel(read.name) || read.value.empty()) {
            channels = {{"diffuse", WithoutParentheses(value)}};
            break;
        }
        channels.emplace_back(read.name, WithoutParentheses(read.value));
    }
    for (const std::string& kind : kinds) {
        // Ambient light has no channels, so its setting is plain "ambient", while red faces make
        // "faces/diffuse".
        for (const auto& [channel, colour] : channels)
            settings.push_back({kind == "ambient" ? kind : Below(kind, channel), std::string(colour)});
    }
}

void ParseColour(std::vector<SettingText>& settings, std::string_view text)
{
    for (const std::string_view item : Items(text)) {
        const Item read = ReadItem(item);
        // Without a kind of geometry in front, the item itself is the colour of all seven kinds,
        // so it is the item that is passed on and not the value after its "=". Thus "lines=red"
        // makes "lines/diffuse" alone, and "red" makes seven settings.
        if (!read.value.empty() && IsGeometryKind(read.name))
            AddColour(settings, read.name == "ambient" ? Names{"ambient"} : Kinds(read.name), read.value);
        else
            AddColour(settings, Kinds("geometry"), item);
    }
}

// Calls itself for each nested list, with the name so far as the prefix. "edges=(on,
// perimeters=off)" comes back with the prefix "edges" and the text "on, perimeters=off", and makes
// "edges" on, then "edges/perimeters" off. The order of the text is kept, which matters because a
// general name replaces the particular ones set before it.
void AddVisibility(std::vector<SettingText>& settings, const std::string& prefix, std::string_view text)
{
    for (const std::string_view item : Items(text)) {
        const Item read = ReadItem(item);
        if (read.value.empty()) {
            // A bare "on" or "off" is the whole of what the prefix names.
            const std::string value = read.negated ? "off" : read.name;
            settings.push_back({prefix.empty() ? std::string(kEverything) : prefix, value});
            continue;
        }
        // Only the outermost word is a kind of geometry and can stand for several. Words further
        // in, such as "perimeters", are taken as they are.
        for (const std::string& kind : prefix.empty() ? Kinds(read.name) : Names{read.name}) {
            const std::string name = prefix.empty() ? kind : Below(prefix, kind);
            const std::string_view inner = WithoutParentheses(read.value);
            // An "=" inside means that another list follows; otherwise the value is a plain word
            // and ends the descent.
            if (inner.find('=') != std::string_view::npos)
                AddVisibility(settings, name, inner);
            else
                settings.push_back({name, Lower(inner)});
        }
    }
}

/// What a lock of one attribute names: kinds of geometry, and for a colour their channels. In a lock,
/// "face = diffuse" names a channel where a colour setting would give it a value.
Names LockedParts(bool isColour, std::string_view parts)
{
    Names locked;
    for (const std::string_view part : Items(WithoutParentheses(parts))) {
        const Item kind = ReadItem(part);
        // For attributes other than colour the part after "=" is not looked at, and the lock is on
        // the kind as a whole.
        const bool namesChannels = isColour && !kind.value.empty();
        for (const std::string& name : Kinds(kind.name)) {
            if (!namesChannels)
                locked.push_back(name);
            // With the parts "(polygons = (diffuse, gloss))" a colour lock gets four names: both
            // channels below "faces" and both below "edges".
            for (const std::string_view channel :
                 namesChannels ? Items(WithoutParentheses(kind.value)) : std::vector<std::string_view>())
                locked.push_back(Below(name, Lower(channel)));
        }
    }
    return locked;
}

/// "attribute lock = (color = (face = diffuse), visibility)" locks "color/faces/diffuse" and "visibility".
void AddLocks(std::vector<SettingText>& settings, std::string_view locks)
{
    for (const std::string_view item : Items(WithoutParentheses(locks))) {
        const Item read = ReadItem(item);
        // Locks looks for the spelling "color", so the other spelling has to be settled here.
        const std::string attribute = read.name == "colour" ? "color" : read.name;
        const std::string prefix = Below(kLockPrefix, attribute);
        // An attribute alone is locked whole: "visibility" makes "attribute lock/visibility". With
        // "no " in front the same name is set to "off", which Locks passes over.
        if (read.value.empty()) {
            settings.push_back({prefix, read.negated ? "off" : "on"});
            continue;
        }
        for (const std::string& part : LockedParts(attribute == "color", read.value))
            settings.push_back({Below(prefix, part), "on"});
    }
}

/// "name = value", "name" (on) and "no name" (off), as rendering options, heuristics and fonts are written.
void ParseSwitches(std::vector<SettingText>& settings, std::string_view text)
{
    for (const std::string_view item : Items(text)) {
        const Item read = ReadItem(item);
        // Only a lock with a value is taken apart. A bare "attribute lock" or "no attribute lock"
        // goes on as an ordinary switch, and its name covers all the names that AddLocks makes.
        if (read.name == kLockPrefix && !read.value.empty()) {
            AddLocks(settings, read.value);
            continue;
        }
        // The value keeps its case here, unlike a visibility, since it may be a font's name.
        std::string value = read.value.empty() ? (read.negated ? "off" : "on") : std::string(read.value);
        if (value.size() >= 2 && (value.front() == '`' || value.front() == '"') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        settings.push_back({read.name, std::move(value)});
    }
}

enum class Kind { Surface, Line, Marker, Text, Image };

// Open curves are lines. All that is not listed counts as a surface, including polygons, circles,
// chords and wedges, and so would a type newly added to GeometryType.
Kind KindOf(GeometryType type)
{
    switch (type) {
    case GeometryType::Line:
    case GeometryType::Polyline:
    case GeometryType::CircularArc:
    case GeometryType::EllipticalArc:
        return Kind::Line;
    case GeometryType::Marker:
        return Kind::Marker;
    case GeometryType::Text:
        return Kind::Text;
    case GeometryType::Image:
        return Kind::Image;
    default:
        return Kind::Surface;
    }
}

// Takes the first part of a setting's name. Names without a branch, such as "windows" and "cutting
// planes", govern no geometry, while "everything" governs every type.
bool GovernsKind(std::string_view geometryKind, GeometryType type)
{
    const Kind kind = KindOf(type);
    const bool isShell = type == GeometryType::Shell || type == GeometryType::Mesh;
    // Lights shade faces and edges alone.
    if (geometryKind == "faces" || geometryKind == "edges" || geometryKind == "ambient" ||
        geometryKind == "lights")
        return kind == Kind::Surface;
    // Narrower than a surface: a polygon or a circle has faces and edges here but no vertices.
    if (geometryKind == "vertices")
        return isShell;
    if (geometryKind == "lines")
        return kind == Kind::Line;
    if (geometryKind == "markers")
        return kind == Kind::Marker;
    if (geometryKind == "text")
        return kind == Kind::Text;
    if (geometryKind == "images")
        return kind == Kind::Image;
    return geometryKind == kEverything;
}

// With no "/" in it the name is returned whole, since find then gives npos and substr stops at the
// end.
std::string_view FirstPart(std::string_view name) { return name.substr(0, name.find('/')); }

} // namespace

// Colours, visibilities and switches can make any number of settings, none for an empty text. The
// other attributes make exactly one, whatever the text is.
std::vector<SettingText> ParseSettings(Attribute attribute, std::string_view text)
{
    std::vector<SettingText> settings;
    switch (attribute) {
    case Attribute::Color:
        ParseColour(settings, text);
        break;
    case Attribute::Visibility:
        AddVisibility(settings, "", text);
        break;
    case Attribute::RenderingOptions:
    case Attribute::Heuristics:
    case Attribute::TextFont:
        ParseSwitches(settings, text);
        break;
    case Attribute::TextSize:
        // The same name that ParseSwitches makes from "size=2 wsu" in a font, so that both calls
        // speak of one setting.
        settings.push_back({"size", std::string(Trimmed(text))});
        break;
    default:
        settings.push_back({std::string(kWholeValue), std::string(Trimmed(text))});
        break;
    }
    return settings;
}

bool Covers(std::string_view general, std::string_view particular)
{
    if (general == kEverything)
        return true;
    // The match must end at the end of the name or at a "/". So "edges" covers "edges" and
    // "edges/perimeters", but "edge" covers neither.
    return particular.starts_with(general) &&
           (particular.size() == general.size() || particular[general.size()] == '/');
}

// Cuts the last part off the name until none is left. The results are views into the name, which
// must outlive them.
std::vector<std::string_view> Deciders(Attribute attribute, std::string_view name)
{
    std::vector<std::string_view> names;
    for (std::string_view level = name;;) {
        names.push_back(level);
        const std::size_t slash = level.rfind('/');
        if (slash == std::string_view::npos)
            break;
        level = level.substr(0, slash);
    }
    // Visibility alone has a level above the kinds. The test on the name keeps "everything" from
    // being listed twice.
    if (attribute == Attribute::Visibility && name != kEverything)
        names.push_back(kEverything);
    return names;
}

bool Governs(Attribute attribute, std::string_view name, GeometryType type)
{
    const Kind kind = KindOf(type);
    switch (attribute) {
    // Channels and parts of a kind do not matter here: "faces/diffuse" is judged as "faces".
    case Attribute::Color:
    case Attribute::Visibility:
        return GovernsKind(FirstPart(name), type);
    case Attribute::LinePattern:
    case Attribute::LineWeight:
        return kind == Kind::Line;
    case Attribute::EdgePattern:
    case Attribute::EdgeWeight:
        return kind == Kind::Surface;
    case Attribute::MarkerSymbol:
    case Attribute::MarkerSize:
        return kind == Kind::Marker;
    case Attribute::TextAlignment:
    case Attribute::TextFont:
    case Attribute::TextPath:
    case Attribute::TextSize:
        return kind == Kind::Text;
    // Rendering options, heuristics and handedness are taken to touch all geometry.
    default:
        return true;
    }
}

// Reads the locks back from the names that AddLocks made. For the colour "faces/diffuse", the
// setting "attribute lock/color/faces" is cut to "color/faces", then to "/faces", and "faces"
// covers the name asked about. Attributes other than colour and visibility cannot be locked.
bool Locks(const Segment& segment, Attribute attribute, std::string_view name)
{
    std::string_view locked;
    switch (attribute) {
    case Attribute::Color:
        locked = "color";
        break;
    case Attribute::Visibility:
        locked = "visibility";
        break;
    default:
        return false;
    }
    for (const Setting& setting : segment.settings) {
        if (setting.attribute != Attribute::RenderingOptions || setting.value != "on")
            continue;
        std::string_view lock = setting.name;
        // A bare "attribute lock" names no attribute and locks nothing. The size test also makes
        // the removal of one more character, the "/", valid.
        if (!lock.starts_with(kLockPrefix) || lock.size() <= kLockPrefix.size())
            continue;
        lock.remove_prefix(kLockPrefix.size() + 1);
        if (!Covers(locked, lock))
            continue;
        lock.remove_prefix(locked.size());
        // Nothing left after the attribute means that all of it is locked; otherwise the first
        // character is the "/" before the locked part.
        if (lock.empty() || Covers(lock.substr(1), name))
            return true;
    }
    return false;
}

bool SameValue(std::string_view a, std::string_view b)
{
    // Blanks are dropped altogether, not reduced to one as in Lower, so "2 wsu" and "2WSU" are
    // alike.
    const auto squeezed = [](std::string_view text) {
        std::string kept;
        for (const char character : text) {
            if (!std::isspace(static_cast<unsigned char>(character)))
                kept.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(character))));
        }
        return kept;
    };
    return squeezed(a) == squeezed(b);
}

} // namespace standin
