/*
 * Decodes the basic geometry types that the other decoders build on. A vector is read as an array
 * of three numbers and a point goes through the vector overload, so both share one JSON form.
 */
#include "standin/reader/decoding/geometry.h"

namespace standin {

void Decode(const JsonNode& node, mgVector_c& vector)
{
    std::array<double, 3> values{};
    Decode(node, values);
    vector = {values[0], values[1], values[2]};
}

void Decode(const JsonNode& node, mgPoint_c& point)
{
    mgVector_c position;
    Decode(node, position);
    point = {position.x, position.y, position.z};
}

void Decode(const JsonNode& node, mgXform_c& transform)
{
    node.Read("rotation", transform.rotation.rows);
    node.Read("translation", transform.translation);
    node.Read("scale", transform.scale);
}

void Decode(const JsonNode& node, mgBBox_c& box)
{
    node.Read("low", box.low);
    node.Read("high", box.high);
    // Takes both corners as arguments, so it has to follow the two reads.
    box.set2Points(box.low, box.high);
}

} // namespace standin
