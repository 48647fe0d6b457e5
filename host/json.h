// The host's JSON values, whose keys keep their order and whose numbers are as short as a float's.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

inline void to_json(Json& json, const EString& text) { json = text.GetAsUTF8(); }
inline void to_json(Json& json, const HPoint& point) { json = {point.x, point.y, point.z}; }

/// On one line. What is not UTF-8 is replaced, and a number that is not finite becomes null.
inline std::string Dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
