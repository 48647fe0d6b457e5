/*
 * Builds geometry records and keeps a segment's attribute texts and settings. MakeImage goes
 * through MakeGeometry, while RecordText and FindSetting work on two separate stores of the same
 * segment.
 */
#include "standin/graphics/segment.h"

#include <algorithm>

namespace standin {

Geometry MakeGeometry(GeometryType type, std::initializer_list<HPoint> points, GeometryDetails details)
{
    std::vector<float> coordinates;
    coordinates.reserve(points.size() * 3);
    // Only x, y and z are kept, so two points give six floats.
    for (const HPoint& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
    return {type, std::move(coordinates), std::move(details)};
}

Geometry MakeImage(HPoint position, std::string_view format, int width, int height,
                   std::span<const std::uint8_t> pixels)
{
    Options options;
    ParseOptions(format, options);
    return MakeGeometry(
        GeometryType::Image, {position},
        ImageDetails{options["name"], std::string(format), width, height, {pixels.begin(), pixels.end()}});
}

void Segment::RecordText(Attribute attribute, std::string_view text)
{
    // A document can set ever new texts, and a search through them all would be quadratic.
    constexpr std::ptrdiff_t kLongestSearch = 256;
    std::vector<std::string>& texts = attributes[attribute];
    // Looks at the last 256 texts at most; std::min keeps the start in range when there are fewer.
    const auto found =
        std::find(texts.end() - std::min(std::ssize(texts), kLongestSearch), texts.end(), text);
    // Rotating moves the found text to the end and keeps the others in order: A B C becomes A C B
    // for B.
    if (found == texts.end())
        texts.emplace_back(text);
    else
        std::rotate(found, found + 1, texts.end());
}

} // namespace standin

namespace standin {

const Setting* Segment::FindSetting(Attribute attribute, std::string_view settingName) const
{
    const auto found = std::ranges::find_if(settings, [&](const Setting& setting) {
        return setting.attribute == attribute && setting.name == settingName;
    });
    // The pointer goes into the settings vector, so it holds only until that vector changes.
    return found == settings.end() ? nullptr : &*found;
}

} // namespace standin
