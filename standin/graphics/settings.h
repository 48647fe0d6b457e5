// How the kit reads an attribute's text as settings, and which geometry each setting governs.
//
// One text can make several settings: "faces=on, edges=(perimeters=off)" makes two. A setting has a name
// that stands for one thing that the kit varies ("faces", "edges/perimeters", "faces/diffuse", "size"), and
// setting it again on a segment replaces that one alone. A more general name replaces the particular ones
// below it as well: "off" is the setting "everything", which replaces "edges/perimeters".
//
// Calls that make the same setting:
//   SetColor("r=1 g=0 b=0") and SetColor("geometry=red") colour every kind of geometry, each kind its own
//   setting; "polygons" is faces and edges; SetColor("lines=red") and SetColorByValue("lines", "RGB", 1, 0,
//   0) are one setting. A plain colour is the diffuse channel. SetTextFont("size=2 wsu") and
//   HC_Set_Text_Size(2) are the text's size; SetTextFont("transforms") and SetTextFont("no transforms") are
//   one switch. Each setting of the font is its own. "no attribute lock" removes every lock of the segment.
// Line pattern, line weight, edge pattern and edge weight are four settings apart.
#pragma once

#include "standin/graphics/segment.h"

#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The name of the one value of an attribute that holds just one, such as a line pattern.
inline constexpr std::string_view kWholeValue;
/// The visibility of every kind of geometry at once.
inline constexpr std::string_view kEverything = "everything";

struct SettingText {
    std::string name;
    std::string value;
};

/// The settings that the text makes, in the order that they take effect.
std::vector<SettingText> ParseSettings(Attribute attribute, std::string_view text);

/// Whether setting the general name replaces a segment's own setting of the particular one.
bool Covers(std::string_view general, std::string_view particular);

/// The names that decide the setting, the most particular first: "edges/perimeters", "edges", "everything".
std::vector<std::string_view> Deciders(Attribute attribute, std::string_view name);

/// Whether geometry of the type is drawn differently when the setting changes.
bool Governs(Attribute attribute, std::string_view name, GeometryType type);

/// Whether the segment's own attribute lock makes its value of the setting win over those below it.
bool Locks(const Segment& segment, Attribute attribute, std::string_view name);

/// Whether two values read alike: case, blanks and their number aside.
bool SameValue(std::string_view a, std::string_view b);

} // namespace standin
