/*
 * Writes a segment tree depth first, each parent's line before its children's, so that two trees
 * can be compared as strings.
 */
#include "tests/support/scene_text.h"

#include <sstream>

namespace {

void Describe(const standin::Segment& segment, const std::string& path, std::ostream& out)
{
    out << path;
    for (const auto& [name, value] : segment.options)
        out << " [" << name << '=' << value << ']';
    for (const auto& [attribute, texts] : segment.attributes) {
        for (const std::string& text : texts)
            out << " {" << standin::kAttributeNames[static_cast<int>(attribute)] << ' ' << text << '}';
    }
    // Keys are not written, so trees that differ only in them give the same text.
    for (const auto& [key, geometry] : segment.geometry) {
        out << ' ' << standin::kGeometryTypeNames[static_cast<int>(geometry.type)];
        // The stream's default precision is six significant digits: 1.0000001 comes out as 1.
        for (const float coordinate : geometry.points)
            out << ' ' << coordinate;
    }
    out << '\n';
    for (const auto& [key, child] : segment.children)
        Describe(*child, path + '/' + child->name, out);
}

} // namespace

std::string SceneText(const standin::Segment& top)
{
    std::ostringstream out;
    Describe(top, ".", out);
    return out.str();
}
