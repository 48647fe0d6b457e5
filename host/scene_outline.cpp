/*
 * Prints a model's segments as indented lines, then totals and the viewer's records in short form.
 * Print walks the tree and has PrintLine write each segment while adding to the shared counts, so
 * PrintSummary must come after it. Names, options, geometry counts and includes share one line,
 * which is stripped of control characters as a whole.
 */
#include "host/scene_outline.h"

#include "standin/graphics/tree_walk.h"

using namespace standin;

namespace {

using GeometryCounts = std::map<GeometryType, std::size_t>;

std::string Counted(std::size_t count, std::string_view noun)
{
    // Turns 2 and "elliptical_arc" into "2 elliptical arcs", and 2 and "mesh" into "2 meshes".
    // Zero takes the plural as well.
    std::string text = std::to_string(count) + ' ' + std::string(noun);
    std::ranges::replace(text, '_', ' ');
    return count == 1 ? text : text + (noun.ends_with("sh") ? "es" : "s");
}

std::string Listed(const auto& elements, const auto& describe)
{
    std::string text;
    for (const auto& element : elements)
        text += (text.empty() ? "" : ", ") + describe(element);
    return text;
}

std::string Described(const GeometryCounts& counts)
{
    return Listed(counts, [](const auto& count) {
        return Counted(count.second, kGeometryTypeNames[static_cast<std::size_t>(count.first)]);
    });
}

// Text from a document must not break the line, nor steer the terminal.
std::string Printable(std::string text)
{
    // The unsigned parameter matters: as signed characters, the bytes of UTF-8 text above 127
    // would be negative, and would be blanked too.
    std::ranges::replace_if(
        text, [](unsigned char character) { return character < ' '; }, ' ');
    return text;
}

class Outline {
public:
    Outline(std::ostream& out, SceneTree& tree, const Segment& model)
        : m_out(out), m_tree(tree), m_modelPath(SceneTree::PathOf(model) + '/')
    {}

    void Print(const Segment& top)
    {
        int depth = 0;
        // The line gets the depth from before the increase, so the top is at 0 and its children at
        // 1, two spaces in. Leaving a segment takes the step back.
        WalkTree(
            top, [&](const Segment& segment) { PrintLine(segment, depth++); },
            [&](const Segment&) { --depth; });
    }

    void PrintSummary(const Json& records) const
    {
        m_out << '\n'
              << Counted(m_segments, "segment") << (m_totals.empty() ? "" : ": " + Described(m_totals))
              << '\n';
        for (const auto& [key, value] : records.items()) {
            // An empty list, an empty object and null all count as empty here, so records that
            // were never sent take up no line.
            if (key != "flags" && !value.empty())
                m_out << key << ": " << Abridged(Dump(value)) << '\n';
        }
    }

private:
    static std::string Abridged(const std::string& text)
    {
        constexpr int kLongest = 160;
        // Measured and cut as an EString, not as bytes, so that the cut does not fall inside a
        // UTF-8 sequence. The three dots come on top of the 160.
        const EString wide = text;
        return wide.GetLength() <= kLongest ? text : wide.Left(kLongest).GetAsUTF8() + "...";
    }

    void PrintLine(const Segment& segment, int depth)
    {
        GeometryCounts counts;
        for (const auto& [key, geometry] : segment.geometry) {
            ++counts[geometry.type];
            ++m_totals[geometry.type];
        }
        ++m_segments;

        std::string line = segment.name.empty() ? "(unnamed)" : segment.name;
        if (!segment.options.empty())
            line += "  {" +
                    Listed(segment.options, [](const auto& o) { return o.first + " = " + o.second; }) + '}';
        if (!counts.empty())
            line += "  [" + Described(counts) + ']';
        for (const SceneKey key : segment.includes) {
            if (const Segment* included = m_tree.FindSegment(key))
                line += "  -> " + FromModel(SceneTree::PathOf(*included));
        }
        m_out << std::string(2 * static_cast<std::size_t>(depth), ' ') << Printable(line) << '\n';
    }

    // Shortens a path inside the model to its part below the model. Any other path stays whole,
    // and so does the model's own, which lacks the final slash.
    std::string FromModel(const std::string& path) const
    {
        return path.substr(path.starts_with(m_modelPath) ? m_modelPath.size() : 0);
    }

    std::ostream& m_out;
    SceneTree& m_tree;
    std::string m_modelPath;
    std::size_t m_segments = 0;
    GeometryCounts m_totals;
};

} // namespace

void PrintSceneOutline(std::ostream& out, Viewer& viewer, const Document& document, const Json& records)
{
    const Segment& model = viewer.tree.GetSegment(document.model.key);
    Outline outline(out, viewer.tree, model);
    outline.Print(model);
    outline.PrintSummary(records);
}
